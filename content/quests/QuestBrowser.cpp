/*
 * Builds the quest browser on the map and everything in the world that offers a quest.
 * PlaceQuestBrowser reads the icon, open-world and career documents, fills the browser from an
 * inactive book of quest entries, and then sets up the givers, their triggers and map icons and
 * the start pop-up. Two components on one "QuestGivers" object receive the finished givers, to
 * arrange them by mode and to hide them while a quest is active. The order matters: the givers and
 * the browser's open-world list are read back when those components are filled.
 */
#include "content/quests/QuestBrowser.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quests/CareerModeMission.h"
#include "quests/CareerModeMissionManager.h"
#include "quests/EnableDisableQuestGiversIfQuestActive.h"
#include "quests/GameUI.h"
#include "quests/MapBasedQuestManager.h"
#include "quests/MapIcon_Quest.h"
#include "quests/QuestGiverTrigger.h"
#include "quests/QuestScript.h"
#include "quests/StartQuestFromTriggerScript.h"
#include "quests/UpdateQuestGiversBasedOnMode.h"

namespace content::quests {
namespace {

using namespace engine;
using nlohmann::json;

constexpr int kIgnoreRaycastLayer = 2;

// The result is an object even on failure, so callers can ask it for keys without checking. A
// missing document thus logs an error and leads to empty lists, not to an abort.
json LoadJson(const char* asset) {
    const std::optional<std::string> text = Resources::LoadText(asset);
    json doc = text ? json::parse(*text, nullptr, false) : json();
    if (!doc.is_object()) Debug::LogError(std::string("[quests] ") + asset + " is missing or does not parse");
    return doc.is_object() ? doc : json::object();
}

std::string Text(const json& doc, const char* key, const std::string& fallback = {}) {
    return doc.contains(key) && doc[key].is_string() ? doc[key].get<std::string>() : fallback;
}
// Accepts whole numbers only: 3 is taken, while 3.0 or "3" gives the fallback.
int Number(const json& doc, const char* key, int fallback) {
    return doc.contains(key) && doc[key].is_number_integer() ? doc[key].get<int>() : fallback;
}

using SpriteTable = std::map<int, QuestSpriteInfo>;

// Maps a quest ID to its two icons. Rows without a whole-number ID are skipped, and if an ID
// appears twice the later row wins.
SpriteTable ReadSprites(const json& list) {
    SpriteTable table;
    if (!list.is_array()) return table;
    for (const json& entry : list) {
        if (!entry.is_object() || !entry.contains("questID") || !entry["questID"].is_number_integer()) continue;
        const auto sprite = [&](const char* key) {
            auto s = std::make_shared<ui::Sprite>();
            s->name = Text(entry, key);
            // A missing or empty name becomes a null sprite, so either half of a pair may be null.
            return s->name.empty() ? nullptr : std::shared_ptr<const ui::Sprite>(s);
        };
        table[entry["questID"].get<int>()] = {sprite("default"), sprite("selected")};
    }
    return table;
}

// The quests the browser looks quests up in: one inactive entry per quest with what it shows of it.
std::vector<Ref<QuestScript>> QuestBook(Transform& book, const json& list, SelectedQuestMode mode, const SpriteTable& sprites) {
    std::vector<Ref<QuestScript>> quests;
    if (!list.is_array()) return quests;
    for (const json& entry : list) {
        // An entry without usable values still gets a quest, filled with defaults, so the book
        // keeps the positions of the JSON list.
        const json values = entry.is_object() ? entry.value("template", json::object()) : json::object();
        GameObject* go = GameObject::Create(Text(values, "name", "Quest"), &book);
        auto* quest = go->AddComponent<QuestScript>();
        quest->questNumber = Number(values, "questNumber", 0);
        quest->questName = Text(values, "questName", "QUEST");
        quest->questDescription = Text(values, "description");
        quest->questPoints = Number(values, "points", 1000);
        quest->questMode = mode;
        // The number alone does not identify a quest, since open-world and career quests are
        // numbered separately; the mode completes the ID.
        quest->questInfo = {quest->questNumber, mode};
        // A quest with no row in the table keeps its default sprite info.
        if (auto it = sprites.find(quest->questNumber); it != sprites.end()) quest->spriteInfo = it->second;
        quests.emplace_back(quest);
    }
    return quests;
}

// Null when either the path or the component is missing, so a prefab lacking a part leaves that
// field unset.
template <class T>
T* FindIn(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

GameObject& MakeGiverTrigger(GameObject& giver, const QuestIDAndModeInfo& info, const QuestSpriteInfo& sprites) {
    GameObject* trigger = GameObject::Create("GiverTrigger", &giver.transform());
    trigger->SetLayer(kIgnoreRaycastLayer);
    // Half the box's height, so it stands on the giver's ground. As a child it follows the giver
    // to its free-play spot.
    trigger->transform().SetLocalPosition({0, 1.5f, 0});
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({4, 3, 4});
    auto* component = trigger->AddComponent<QuestGiverTrigger>();
    component->questInfo = info;
    component->spriteInfo = sprites;
    component->SetEnabled(false);  // the open world turns it on
    return *trigger;
}

// A mission giver's place in free play: the middle of the east sidewalk of its block, facing the street, so
// the career's spot on the south side stays clear of it. None when the giver stands on no block.
std::optional<city::Pose> FreePlaySpot(const city::CityLayout& layout, const Vector3& careerSpot) {
    for (const city::CityBlock& block : layout.blocks) {
        const city::Rect& a = block.area;
        if (!a.Contains(careerSpot.x, careerSpot.z)) continue;
        // With a block from 0 to 60 in x and 0 to 40 in z, a giver at z = 2 stands 2 inside the
        // south kerb. The spot is then x = 60 - 2 = 58, z = 20, equally far inside the east kerb.
        const float fromKerb = careerSpot.z - a.minZ;  // the ring runs this far inside the kerb
        return city::Pose{{a.maxX - fromKerb, careerSpot.y, (a.minZ + a.maxZ) * 0.5f}, 90.0f};
    }
    return std::nullopt;
}

}  // namespace

MapBasedQuestManager& PlaceQuestBrowser(GameObject& openWorldMode, const city::CityLayout& layout, Vector3 home,
                                        const QuestBrowserCanvases& canvases) {
    const json icons = LoadJson("quests/map_icons.json");
    const SpriteTable openWorldSprites = ReadSprites(icons.value("openWorld", json::array()));
    const SpriteTable careerSprites = ReadSprites(icons.value("career", json::array()));
    const json openWorld = LoadJson("quests/openworld.json");
    const json career = LoadJson("quests/career.json");

    GameObject* book = GameObject::Create("QuestBook");
    // Switched off before the entries are added: they are there to be looked up, not to run as
    // quests.
    book->SetActive(false);
    GameObject& browserObject = Place("MapQuestBrowser", canvases.mapCanvas ? &canvases.mapCanvas->transform() : nullptr);
    auto* browser = browserObject.GetComponent<MapBasedQuestManager>();
    browser->mapQuestUI.openWorldQuests =
        QuestBook(book->transform(), openWorld.value("quests", json::array()), SelectedQuestMode::OPENWORLD, openWorldSprites);
    browser->mapQuestUI.careerModeQuests =
        QuestBook(book->transform(), career.value("missions", json::array()), SelectedQuestMode::CAREER, careerSprites);
    Transform* shown = browserObject.transform().Find("Panel");
    // The maps get the panel inside the browser, not the browser object, so the object holding the
    // manager is not what they show and hide.
    if (canvases.maps && shown) canvases.maps->mapQuestManager = &shown->gameObject();
    else Debug::LogError("[quests] no big map for the quest browser");

    // The open-world giver by the start.
    const Quaternion facing = Quaternion::Euler(0, layout.landmarks.home.yaw + 180.0f, 0);
    GameObject& giver = Place(kOpenWorldGiverPrefab, &openWorldMode.transform(), "OpenWorldGiver");
    giver.transform().SetPositionAndRotation(home + kOpenWorldGiverOffset, facing);
    // The argument includes inactive children, so an icon that starts hidden is placed as well.
    if (auto* icon = giver.GetComponentInChildren<MapIcon_Quest>(true)) PutIconOnMapPlane(*icon);

    // The career mission givers offer their missions in the open world too.
    std::vector<Ref<GameObject>> careerGivers;
    // Without a mission manager the list stays empty, and the steps below simply add no career
    // givers.
    if (CareerModeMissionManager* missions = canvases.missions) {
        for (std::size_t i = 0; i < missions->missions.size(); ++i) {
            CareerModeMission* mission = missions->missions[i].get();
            // An empty slot is passed over, but i still advances, so the IDs of later missions do
            // not shift.
            if (!mission) continue;
            GameObject& go = mission->gameObject();
            // A career mission's ID is its position in the manager's list. The career icons and
            // the book must number their quests the same way: the mission at index 2 gets the
            // icons listed for questID 2.
            const QuestIDAndModeInfo info{static_cast<int>(i), SelectedQuestMode::CAREER};
            const auto sprites = careerSprites.count(info.questID) ? careerSprites.at(info.questID) : QuestSpriteInfo{};
            MakeGiverTrigger(go, info, sprites);
            MapIcon_Quest& icon = AddQuestIcon(go, Color(0.2f, 0.8f, 1.0f, 1));
            icon.idAndModeInfo = info;
            icon.spriteInfo = sprites;
            PutIconOnMapPlane(icon);
            careerGivers.emplace_back(&go);
        }
    }

    // The start pop-up.
    if (canvases.questCanvas) {
        GameObject& popup = Place("QuestStartPopup", &canvases.questCanvas->transform());
        auto* start = popup.AddComponent<StartQuestFromTriggerScript>();
        if (Transform* panel = popup.transform().Find("Popup")) start->startQuestUI = &panel->gameObject();
        start->questImage = FindIn<ui::Image>(popup, "Popup/Icon");
        start->qestName = FindIn<ui::Text>(popup, "Popup/Name");
        start->startQuestButton = FindIn<ui::Button>(popup, "Popup/Start");
    }

    // The open-world givers announce the quest after the one the manager offers next, in quest order.
    GameObject* glue = GameObject::Create("QuestGivers", &openWorldMode.transform());
    auto* byMode = glue->AddComponent<UpdateQuestGiversBasedOnMode>();
    byMode->openWorldQuestGivers = {&giver};
    byMode->cmTrigger = careerGivers;
    for (std::size_t i = 0; i < careerGivers.size(); ++i) {
        Transform& careerGiver = careerGivers[i]->transform();
        // Worked out from where the giver stands now, its career spot, so this has to run before
        // anything moves the giver.
        const std::optional<city::Pose> spot = FreePlaySpot(layout, careerGiver.position());
        if (!spot) {
            Debug::LogWarning("[quests] mission giver " + careerGiver.gameObject().name() +
                              " stands on no block; it keeps its career spot in free play");
            continue;
        }
        GameObject* place = GameObject::Create("FreePlaySpot " + std::to_string(i), &glue->transform());
        place->transform().SetPositionAndRotation(spot->position, Quaternion::Euler(0, spot->yaw, 0));
        // Pairs the giver with its place. Givers without a spot are left out, so this list can be
        // shorter than cmTrigger and must not be indexed alongside it.
        byMode->cmMissionPositions.push_back({&careerGiver, &place->transform()});
    }
    const auto& openWorldQuests = browser->mapQuestUI.openWorldQuests;
    for (std::size_t k = 0; k < openWorldQuests.size(); ++k) {
        // One ahead, stopping at the last: with 3 quests the indices are 1, 2, 2. An empty list
        // never enters the loop, so the size minus one cannot wrap round.
        const QuestScript* quest = openWorldQuests[std::min(k + 1, openWorldQuests.size() - 1)].get();
        if (quest) byMode->allQuestInfo.push_back({quest->questInfo, quest->spriteInfo});
    }
    auto* hiding = glue->AddComponent<EnableDisableQuestGiversIfQuestActive>();
    // Unlike the lists by mode above, this one holds career and open-world givers together, since
    // an active quest concerns them all.
    hiding->allQuestGivers = careerGivers;
    hiding->allQuestGivers.emplace_back(&giver);
    return *browser;
}

}  // namespace content::quests
