/*
 * Builds a quest scene in two phases and gives tests plain pointers into it. Build creates the
 * manager, its HUD and the quests under a root that is still switched off, and AddQuest wires each
 * giver, spawner and narrator into the manager and queues a Pending entry. Activate then wakes the
 * root, steps one frame and turns the queue into loaded definitions. Call Build first, any further
 * AddQuest next and Activate last, once, because the queue is not emptied.
 */
#pragma once
// A city-less quest scene: the global manager in free play, the open-world manager with its HUD, givers with
// two lines each, spawners whose template carries a quest instance with a location, and the weapon-equip
// giver, narrator and spawner. Each definition ends on "Killed:Leader".
#include <memory>
#include <string>
#include <vector>

#include "core/GameModes.h"
#include "core/GlobalGameManager.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/quest/QuestDefinition.h"
#include "platform/quest/QuestGiver.h"
#include "platform/quest/QuestJournal.h"
#include "platform/quest/QuestSpawner.h"
#include "quests/QuestDialogueStrings.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestNarrator.h"
#include "quests/QuestScript.h"
#include "tests/engine/testing/World.h"

namespace quest_test {

using engine::GameObject;

inline engine::ui::Text* MakeText(const char* name) {
    return GameObject::CreateWith<engine::ui::RectTransform>(name)->AddComponent<engine::ui::Text>();
}
inline engine::ui::Button* MakeButton(const char* name) {
    return GameObject::CreateWith<engine::ui::RectTransform>(name)->AddComponent<engine::ui::Button>();
}

// The arguments are pasted into the JSON unescaped, so they must hold no quotes or backslashes.
// Definition("quest0", "Spawner0") yields id quest0, spawner Spawner0 and a single step.
inline std::string Definition(const std::string& id, const std::string& spawner) {
    return R"({"id": ")" + id + R"(", "spawner": ")" + spawner +
           R"(", "steps": [{"exit": {"message": "Killed:Leader"}}]})";
}

struct QuestScene {
    GlobalGameManager* global = nullptr;
    GameObject* root = nullptr;
    QuestManagerScript* manager = nullptr;
    std::vector<QuestScript*> templates;

    // Builds the scene inactive; `Activate` wakes it.
    void Build(int givers, CurrentMode mode = CurrentMode::OPENWORLD) {
        global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        global->testing = false;
        global->currentGameMode = mode;
        // Only CAREER selects the career quest mode; any other game mode falls back to OPENWORLD.
        global->currentQuestMode =
            mode == CurrentMode::CAREER ? SelectedQuestMode::CAREER : SelectedQuestMode::OPENWORLD;
        root = GameObject::Create("QuestManager");
        // Switched off before the manager is added, so its fields and children are in place by the
        // time it wakes.
        root->SetActive(false);
        manager = root->AddComponent<QuestManagerScript>();
        manager->playerQuestJournal = root->AddComponent<platform::quest::QuestJournal>();
        // The HUD objects get no parent, so they lie outside the root and its activation does not
        // touch them. Panels that should start hidden are switched off one by one.
        QuestRelatedUI& ui = manager->questUI;
        ui.callUIParent = GameObject::Create("CallPanel");
        ui.callUIParent->SetActive(false);
        ui.callerNameText = MakeText("Caller");
        ui.pickCallButton = MakeButton("Answer");
        ui.dialogueParent = GameObject::Create("Dialogue");
        ui.dialogueParent->SetActive(false);
        ui.questGiverNameText = MakeText("Speaker");
        ui.dialogueText = MakeText("Line");
        ui.dialogueContinueButton = MakeButton("Continue");
        ui.headingText = MakeText("Heading");
        ui.nextQuestParent = GameObject::Create("NextQuest");
        ui.nextQuestParent->SetActive(false);
        ui.nextQuestText = MakeText("Countdown");
        ui.questContentPanel = GameObject::Create("Content");
        ui.inOutVehicleBtn = MakeButton("GetOut");
        // Build(2) makes three quests: "0", "1" and then "WeaponEquip", which is not part of the
        // count.
        for (int i = 0; i < givers; ++i) AddQuest(std::to_string(i), false);
        AddQuest("WeaponEquip", true);
    }

    void AddQuest(const std::string& index, bool weaponEquip) {
        const std::string spawnerName = "Spawner" + index;
        GameObject* giverGo = GameObject::Create("Giver" + index, &root->transform());
        auto* giver = giverGo->AddComponent<platform::quest::QuestGiver>();
        giver->displayName = "Caller " + index;
        auto* lines = giverGo->AddComponent<QuestDialogueStrings>();
        lines->questGiverName = "Caller " + index;
        lines->questStartingDialogues = {"first " + index, "second " + index};
        // The object carries the same name that the definition gives as its spawner, so the two
        // must stay equal.
        auto* spawner = GameObject::Create(spawnerName, &root->transform())->AddComponent<platform::quest::QuestSpawner>();
        // The callback captures nothing, so it may run long after AddQuest has returned.
        spawner->templates.push_back({"Quest" + index, [](GameObject& quest) {
                                          auto* script = quest.AddComponent<QuestScript>();
                                          script->questLocation = &GameObject::Create("At", &quest.transform())->transform();
                                      }});
        auto* narratorGo = GameObject::Create("Narrator" + index, &root->transform());
        // Switched off on its own account, so it stays asleep when the root is activated.
        narratorGo->SetActive(false);
        auto* narrator = narratorGo->AddComponent<QuestNarrator>();
        if (weaponEquip) {
            manager->weaponEquipQuestGiver = giver;
            manager->weaponEquipQuestNarrator = narrator;
            manager->weaponequipSpawner = spawner;
        } else {
            // The three lists grow together, so one index means the same quest in each. The
            // weapon-equip quest stays out of them.
            manager->questUI.questGiversList.push_back(giver);
            manager->questNarratorsList.push_back(narrator);
            manager->spawnerList.push_back(spawner);
        }
        pendingDefinitions.push_back({giver, index, spawnerName, weaponEquip});
    }

    // Wakes the scene and gives every giver (and the manager's list) its definition.
    void Activate(engine::testing::World& world) {
        root->SetActive(true);
        world.StepFrames(1);
        // The queue keeps the order of the AddQuest calls, so questDataList lines up with
        // questGiversList.
        for (const auto& pending : pendingDefinitions) {
            auto definition =
                platform::quest::QuestDefinition::Load(Definition("quest" + pending.index, pending.spawner), "test");
            pending.giver->firstDefinition = definition;
            if (!pending.weaponEquip) manager->questDataList.push_back(definition);
        }
    }

    struct Pending {
        platform::quest::QuestGiver* giver;
        std::string index, spawner;
        bool weaponEquip;
    };
    std::vector<Pending> pendingDefinitions;
};

// Runs the click listeners directly, without any pointer input.
inline void Tap(engine::ui::Button* button) { button->onClick.Invoke(); }

}  // namespace quest_test
