/*
 * Builds a side-quest scene for tests and reads back the analytics the quests write. Build wires
 * the manager, quest records, start markers and routes under a switched-off root, adds a car
 * outside it, and wakes the root last; the caller then steps a frame. Tests drive the scene
 * through the stored pointers and check it with Shown, MarkersShown and AnyMarkerShown. Build also
 * sets a saved preference, the FirebaseManager instance and the static inVehicle flag, none of
 * which belongs to the scene, so a test that needs other values must set or reset them itself.
 */
#pragma once
// A small side-quest scene: the manager with its HUD, three side quests (a speed zone at index 0, a spare
// quest and a three-point car checkpoint route at index 2), a helicopter quest with its route, the start
// markers, and a car tagged as the player's.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "city/CarController.h"
#include "city/DriveVehicles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/analytics/AnalyticsLog.h"
#include "quests/Arrow.h"
#include "quests/ConstantValues.h"
#include "quests/CheckPoint.h"
#include "quests/Checkpoints.h"
#include "quests/QuestObject.h"
#include "quests/QuestObjects.h"
#include "quests/Quests.h"
#include "quests/QuestsManager.h"
#include "quests/SpeedQuestObject.h"
#include "services/FirebaseManager.h"
#include "tests/engine/testing/World.h"
#include "tests/engine/testing/LogLines.h"

namespace side_test {

using engine::GameObject;

// Starts hidden, so a panel found open later was opened by the code under test.
inline GameObject* Panel(const char* name) {
    GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>(name);
    go->SetActive(false);
    return go;
}
template <class T>
T* Ui(const char* name) {
    return GameObject::CreateWith<engine::ui::RectTransform>(name)->AddComponent<T>();
}

// Rereads the whole log file on each call and returns the events in file order. A file that cannot
// be opened gives an empty list, and an entry without an event name gives an empty string.
inline std::vector<std::string> ServiceEvents(const std::string& service) {
    std::vector<std::string> out;
    std::ifstream in(platform::AnalyticsLog::path());
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions turned off, a malformed line becomes a discarded value, which fails the
        // is_object check and is skipped.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("service", "") == service) out.push_back(j.value("event", ""));
    }
    return out;
}
inline std::vector<std::string> FirebaseEvents() { return ServiceEvents("firebase"); }

using engine::testing::Logged;

struct SideQuestScene {
    QuestsManager* manager = nullptr;
    QuestObjects* markers = nullptr;
    std::vector<QuestObject*> starts;
    SpeedQuestObject* speed = nullptr;
    Checkpoints* route = nullptr;
    Checkpoints* heliRoute = nullptr;
    // Points of both routes in build order: after one Build, 0 to 2 are the car route and 3 to 4
    // the helicopter route.
    std::vector<CheckPoint*> points;
    GameObject* car = nullptr;
    engine::Rigidbody* carBody = nullptr;
    CarController* carController = nullptr;
    engine::BoxCollider* carCollider = nullptr;

    // Builds everything inactive under one root, then wakes it.
    void Build() {
        // Set before the root wakes, because the start markers are only offered once the intro is
        // done.
        engine::PlayerPrefs::SetInt(QuestsManager::kIntroCompletedPref, 1);
        FirebaseManager::Instance().FirebaseOkToUse = true;
        GameObject* root = GameObject::Create("SideQuests");
        root->SetActive(false);
        manager = GameObject::Create("QuestsManager", &root->transform())->AddComponent<QuestsManager>();
        manager->StatsObject = Panel("Stats");
        manager->StatsText = Ui<engine::ui::Text>("StatsText");
        manager->TimeBar = Panel("TimeBar");
        manager->TimeFill = Ui<engine::ui::Image>("TimeFill");
        manager->SpeedText = Ui<engine::ui::Text>("Speed");
        manager->InstructionsPanel = Panel("Instructions");
        manager->InstructionsText = Ui<engine::ui::Text>("InstructionsText");
        manager->QuestCompletePanel = Panel("Complete");
        manager->QuestFailedPanel = Panel("Failed");
        manager->DeathPanel = Panel("Death");
        manager->DeathText = Ui<engine::ui::Text>("DeathText");
        manager->LoadingPanel = Panel("Loading");
        manager->LoadingBarFG = Ui<engine::ui::Image>("LoadingFill");

        markers = GameObject::Create("QuestObjects", &root->transform())->AddComponent<QuestObjects>();
        markers->newQuest = GameObject::Create("NewQuest", &markers->transform());
        // The order fixes the quest indices used throughout the tests: 0 is the speed zone, 1 the
        // spare and 2 the checkpoint route.
        const char* names[] = {"SpeedQ", "Spare", "CheckpointQ"};
        for (int i = 0; i < 3; ++i) {
            GameObject* quest = GameObject::Create(std::string("Quest ") + names[i], &root->transform());
            auto* record = quest->AddComponent<Quests>();
            record->AnalyticLog = names[i];
            record->QuestInstruction = std::string("DO ") + names[i];
            manager->Quests_.emplace_back(record);
            GameObject* marker = GameObject::Create(std::string("Start ") + names[i], &markers->transform());
            // The markers stand at x 1000, 1010 and 1020, far from the car, so they are entered
            // only when a test calls their trigger by hand.
            marker->transform().SetPosition({1000.0f + 10.0f * static_cast<float>(i), 0.0f, 0.0f});
            marker->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
            auto* start = marker->AddComponent<QuestObject>();
            // Must equal the record's position in Quests_, since the marker starts its quest by
            // this index.
            start->QuestIndex = i;
            start->Root_ = markers;
            markers->QuestObject_.emplace_back(start);
            starts.push_back(start);
        }
        // The speed zone is quest 0's object; the route quest 2's.
        GameObject* zone = &manager->Quests_[0]->gameObject();
        auto* zoneBox = zone->AddComponent<engine::BoxCollider>();
        zoneBox->SetIsTrigger(true);
        // Reaches 2000 units each way from the centre, so a car driven for several seconds stays
        // inside the zone.
        zoneBox->SetSize({4000.0f, 50.0f, 4000.0f});
        speed = zone->AddComponent<SpeedQuestObject>();
        // The tests drive at 80 and at 30 to be clearly above and below this.
        speed->TargetSpeed = 60.0f;
        route = BuildRoute(manager->Quests_[2]->gameObject(), 3, "Point");
        GameObject::Create("Spare object", &manager->Quests_[1]->gameObject().transform());
        GameObject* heli = GameObject::Create("Quest Helicopter", &root->transform());
        auto* heliRecord = heli->AddComponent<Quests>();
        heliRecord->AnalyticLog = "HeliQ";
        manager->HelicopterQuest = heliRecord;
        heliRoute = BuildRoute(*heli, 2, "HeliPoint");
        GameObject::Create("Arrow", &root->transform())->AddComponent<Arrow>();
        // Each quest object is switched off itself, so waking the root leaves it asleep until its
        // quest is enabled.
        for (const auto& q : manager->Quests_) q->gameObject().SetActive(false);
        heli->SetActive(false);

        car = GameObject::Create("Car");
        car->SetTag("Player");
        carCollider = car->AddComponent<engine::BoxCollider>();
        carBody = car->AddComponent<engine::Rigidbody>();
        // There is no ground in this scene, so with gravity the car would fall.
        carBody->SetUseGravity(false);
        carController = car->AddComponent<CarController>();
        root->SetActive(true);
        // The start markers ignore a car while this is false.
        DriveVehicles::inVehicle = true;
    }

    // Adds the route to the holder and links both ways: each point knows its route, and the route
    // lists its points in the order they are to be reached.
    Checkpoints* BuildRoute(GameObject& holder, int count, const std::string& name) {
        auto* r = holder.AddComponent<Checkpoints>();
        for (int i = 0; i < count; ++i) {
            GameObject* p = GameObject::Create(name + " " + std::to_string(i), &holder.transform());
            // Spacing by the running total keeps routes apart: the first takes x -1000 to -1020,
            // and the next goes on at -1030.
            p->transform().SetPosition({-1000.0f - static_cast<float>(points.size()) * 10.0f, 0.0f, 0.0f});
            p->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
            auto* cp = p->AddComponent<CheckPoint>();
            cp->Parent = r;
            points.push_back(cp);
            r->Points.emplace_back(&p->transform());
        }
        return r;
    }

    // A null reference counts as not shown. Only the object's own switch is read, so an inactive
    // parent does not matter.
    bool Shown(const engine::Ref<GameObject>& go) const { return go && go->activeSelf(); }
    // True only if each start marker and the new-quest object are on.
    bool MarkersShown() const {
        for (auto* s : starts)
            if (!s->gameObject().activeSelf()) return false;
        return markers->newQuest->activeSelf();
    }
    // Not the opposite of MarkersShown: with just some markers on, this is true and that is false.
    // The new-quest object is not looked at.
    bool AnyMarkerShown() const {
        for (auto* s : starts)
            if (s->gameObject().activeSelf()) return true;
        return false;
    }
};

}  // namespace side_test
