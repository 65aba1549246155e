/*
 * Builds the career's five missions as objects under the existing mission chain, along with the
 * countdown label and the beacon. One loop makes the levels from shared defaults and the banner
 * table, then adds the extras of the timed and the drug-deal level. Each level also gets a
 * LevelMissionCleared that watches its own mission, and is appended to the slot in level order.
 * Nothing is built if the career object has no MegaMissionManager child.
 */
#include "content/quests/LevelMissions.h"

#include <optional>
#include <string>

#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "content/city/KerbSpots.h"
#include "content/kit/UiKit.h"
#include "content/quests/LevelMissionCleared.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Text.h"
#include "hero/PlayerManager.h"
#include "quests/ArrowScript.h"
#include "quests/ArrowsVicinityCheck.h"
#include "quests/DrugDealManager.h"
#include "quests/MegaMissionManager.h"
#include "quests/MissionManager.h"
#include "quests/SemiMission.h"
#include "quests/TimeScript.h"

namespace content::quests {
namespace {

using namespace engine;

constexpr int kLevels = 5;
constexpr int kSpawnPoints = 5;
// Level constants count from 0, so 2 is the mission titled "LEVEL 3" and 3 is "LEVEL 4".
constexpr int kTimedLevel = 2;
constexpr int kDrugDealLevel = 3;
constexpr float kTimeLimit = 240.0f;

struct Banner {
    const char* startHeading;
    const char* statement;
    const char* endHeading;
    const char* endStatement;
};
// Indexed by level, so the order of the rows is the order of the missions.
constexpr Banner kBanners[kLevels] = {
    {"LEVEL 1", "TAKE DOWN THE GANG ON YOUR STREET", "LEVEL 1", "THE STREET IS YOURS"},
    {"LEVEL 2", "A NEW CREW MOVED IN: CLEAR THEM OUT", "LEVEL 2", "CREW CLEARED"},
    {"LEVEL 3", "BEAT THE CLOCK: TAKE THEM ALL DOWN IN 4 MINUTES", "LEVEL 3", "IN TIME"},
    {"LEVEL 4", "BREAK UP THE DRUG DEAL", "LEVEL 4", "THE DEAL IS OFF"},
    {"LEVEL 5", "THE BOSSES ARE OUT: FINISH THEM", "LEVEL 5", "THE CITY IS SAFE"}};

// Makes an empty marker object. Position and yaw are set in world space, so they do not depend on
// where the parent stands.
GameObject& Point(const std::string& name, Transform& parent, Vector3 position, float yaw) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
    return *go;
}

// Goes `distance` from the start in the direction `angle`, then prefers a kerb spot near there.
// Where none is found it returns the computed point itself, so the caller gets a position in
// either case.
Vector3 Around(const city::CityLayout& layout, Vector3 home, float angle, float distance) {
    const Vector3 near = home + Quaternion::Euler(0, angle, 0) * Vector3(0, 0, distance);
    std::optional<city::Pose> spot = city::KerbSpotNear(layout, near, 0.0f);
    return spot ? spot->position : near;
}

}  // namespace

void PlaceLevelMissions(GameObject& careerMode, const city::CityLayout& layout, Vector3 home, GameObject& gameplayCanvas,
                        GameObject* playerManager) {
    Transform* chainT = careerMode.transform().Find("MegaMissionManager");
    if (!chainT) return;
    auto* chain = chainT->gameObject().GetComponent<MegaMissionManager>();
    GameObject* slotGo = GameObject::Create("EnemyMissions", chainT);
    auto* slot = slotGo->AddComponent<MissionManager>();
    slot->missionName = MissionManager::MissionName::Enemies;
    chain->missions.emplace_back(slot);
    // May stay null when there is no player manager; the missions are then built with a null
    // playerManager.
    auto* players = playerManager ? playerManager->GetComponent<PlayerManager>() : nullptr;

    for (int level = 0; level < kLevels; ++level) {
        GameObject* levelGo = GameObject::Create("Level" + std::to_string(level + 1), &slotGo->transform());
        auto* mission = levelGo->AddComponent<SemiMission>();
        const Banner& b = kBanners[level];
        mission->startHeading = b.startHeading;
        mission->missionStatement = b.statement;
        mission->endHeading = b.endHeading;
        mission->missionEndStatement = b.endStatement;
        mission->totalEnemiesToSpawn = 5;
        mission->totalPointToCollect = 2500;
        mission->yard = true;
        mission->playerManager = players;
        mission->playerPosition = &Point("PlayerStart", levelGo->transform(), home, 0.0f).transform();
        for (int p = 0; p < kSpawnPoints; ++p) {
            // Five points 72 degrees apart make a full circle, turned 25 degrees further per level
            // so the levels do not reuse the same directions. For level index 2 and p = 1 the
            // angle is 72 + 50 = 122 and the distance 40 + 16 = 56. The yaw of angle + 180 turns
            // the spawn back towards the start.
            const float angle = 72.0f * static_cast<float>(p) + 25.0f * static_cast<float>(level);
            mission->position.emplace_back(
                &Point("Spawn" + std::to_string(p), levelGo->transform(), Around(layout, home, angle, 40.0f + 8.0f * static_cast<float>(level)), angle + 180.0f).transform());
        }
        if (level == kTimedLevel) {
            mission->hasTimeLimit = true;
            // 240 seconds are the 4 minutes this level's banner announces, so change the two
            // together.
            mission->startTime = kTimeLimit;
        }
        if (level == kDrugDealLevel) {
            mission->aiMission = true;
            auto* props = levelGo->AddComponent<DrugDealManager>();
            // Runs after the spawn points exist, because the crates are laid out from position[0]:
            // 1.5 along z from it and 1.2 apart along x. Each pass adds one prop to `gm` and one
            // spot to `lm`, which keeps the two lists the same length.
            for (int i = 0; i < 3; ++i) {
                props->gm.push_back({"DealCrate", [](GameObject& root) {
                                         GameObject* crate = GameObject::Create("Crate", &root.transform());
                                         // Half of the 0.8 edge, so the crate rests on its root's
                                         // ground level instead of sinking in.
                                         crate->transform().SetLocalPosition({0, 0.4f, 0});
                                         crate->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
                                         AddPrimitiveMesh(*crate, PrimitiveType::Cube);
                                         if (auto* r = crate->GetComponent<MeshRenderer>()) r->material().SetColor(Color(0.55f, 0.4f, 0.2f, 1.0f));
                                     }});
                const Vector3 at = mission->position[0]->position() + Vector3(1.2f * static_cast<float>(i), 0, 1.5f);
                props->lm.emplace_back(&Point("DealSpot" + std::to_string(i), levelGo->transform(), at, 0.0f).transform());
            }
            mission->drug = props;
        }
        // Sits on the level's own object but needs the mission set explicitly, since it does
        // nothing while that reference is empty.
        levelGo->AddComponent<LevelMissionCleared>()->mission = mission;
        slot->semiMission.emplace_back(mission);
    }

    // The level countdown, shown by a timed mission.
    ui::Text& timer = kit::MakeLabel("LevelTimer", gameplayCanvas.transform(), "", {0, 300}, {200, 50}, 34);
    auto* countdown = timer.gameObject().AddComponent<TimeScript>();
    countdown->timerText = &timer;
    // Starts hidden, so levels without a time limit show no empty countdown.
    timer.gameObject().SetActive(false);

    // A beacon over the mission area: shown while the hero is near, its arrow turning to the enemies.
    GameObject* beacon = GameObject::Create("MissionBeacon", &careerMode.transform());
    beacon->transform().SetPosition(home + Vector3(0, 6.0f, 0));
    GameObject* arrow = GameObject::Create("Arrow", &beacon->transform());
    GameObject* shaft = GameObject::Create("Shaft", &arrow->transform());
    // Shifted by half its length of 2, the shaft runs from the arrow's pivot forward along +z.
    // Turning the arrow therefore swings it about its tail, not its middle.
    shaft->transform().SetLocalPosition({0, 0, 1.0f});
    shaft->transform().SetLocalScale({0.4f, 0.4f, 2.0f});
    AddPrimitiveMesh(*shaft, PrimitiveType::Cube);
    if (auto* r = shaft->GetComponent<MeshRenderer>()) r->material().SetColor(Color(1.0f, 0.2f, 0.2f, 1.0f));
    arrow->AddComponent<ArrowScript>();
    beacon->AddComponent<ArrowsVicinityCheck>();
}

}  // namespace content::quests
