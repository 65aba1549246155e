/*
 * Puts together the objects that the career quest manager needs, so that tests can run it without
 * the city. Build makes the managers and the HUD and calls AddGiver for each level and once for
 * the weapon-equip quest, while AddGiver also queues an entry for the definition its giver will
 * need. Activate then switches the root on, steps a frame and hands out the queued definitions.
 * Call Build once and then Activate; whatever a test wants in place at waking has to be set
 * between the two.
 */
#pragma once
// A city-less career scene: the global manager in a chosen mode and level, the career quest manager with its
// HUD, one giver, narrator and spawner per level (each definition ends on "Killed:Leader"), the weapon-equip
// giver and narrator, the UI manager with a level-complete panel and a fade image, and the player manager with
// a hero. Built inactive; `Activate` wakes it.
#include <string>
#include <vector>

#include "core/GameModes.h"
#include "core/GlobalGameManager.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "hero/PlayerManager.h"
#include "platform/quest/QuestDefinition.h"
#include "platform/quest/QuestGiver.h"
#include "platform/quest/QuestJournal.h"
#include "platform/quest/QuestSpawner.h"
#include "quests/QuestDialogueStrings.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestNarrator.h"
#include "quests/QuestScript.h"
#include "tests/quests/QuestTestKit.h"

namespace career_test {

using engine::GameObject;

// The pointers are bare and nothing here deletes what they point to, so a scene must not be used
// after its world has gone.
struct CareerScene {
    GlobalGameManager* global = nullptr;
    UIManager* ui = nullptr;
    PlayerManager* players = nullptr;
    GameObject* root = nullptr;
    QuestManagerScriptCareerMode* manager = nullptr;
    // Holds the level givers only, so the index is the level; the weapon-equip giver is kept apart
    // below.
    std::vector<platform::quest::QuestGiver*> givers;
    platform::quest::QuestGiver* weaponGiver = nullptr;

    void Build(int levels, CurrentMode mode = CurrentMode::CAREER, int level = 0) {
        global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        global->testing = false;
        global->currentGameMode = mode;
        // Follows from the mode, so the two agree at the start; a test that needs a career quest
        // in the open world changes it later.
        global->currentQuestMode = mode == CurrentMode::CAREER ? SelectedQuestMode::CAREER : SelectedQuestMode::OPENWORLD;
        // Not limited to the number of levels: a test may pass 7 with three givers to select a
        // level that has none.
        global->selectedLevelIndex = level;
        ui = GameObject::Create("HUD")->AddComponent<UIManager>();
        ui->levelComplete = GameObject::Create("LevelComplete");
        ui->levelComplete->SetActive(false);
        ui->fadeImage = GameObject::Create("Fade");
        ui->fadeImage->SetActive(false);
        players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        players->robot = GameObject::Create("Robot");
        players->robot->SetTag("Player");
        root = GameObject::Create("QuestManagerCareer");
        // Inactive until Activate, so the manager does not wake before its HUD, givers and
        // spawners are set.
        root->SetActive(false);
        manager = root->AddComponent<QuestManagerScriptCareerMode>();
        manager->playerQuestJournal = root->AddComponent<platform::quest::QuestJournal>();
        QuestRelatedUI& hud = manager->questUI;
        hud.callUIParent = GameObject::Create("CallPanel");
        hud.callUIParent->SetActive(false);
        hud.callerNameText = quest_test::MakeText("Caller");
        hud.pickCallButton = quest_test::MakeButton("Answer");
        hud.dialogueParent = GameObject::Create("Dialogue");
        hud.dialogueParent->SetActive(false);
        hud.questGiverNameText = quest_test::MakeText("Speaker");
        hud.dialogueText = quest_test::MakeText("Line");
        hud.dialogueContinueButton = quest_test::MakeButton("Continue");
        hud.headingText = quest_test::MakeText("Heading");
        hud.nextQuestParent = GameObject::Create("NextQuest");
        hud.nextQuestParent->SetActive(false);
        hud.nextQuestText = quest_test::MakeText("Countdown");
        hud.questContentPanel = GameObject::Create("Content");
        // Level givers come first, numbered from 0, and the weapon-equip one is added last under a
        // word instead of a number.
        for (int i = 0; i < levels; ++i) AddGiver(std::to_string(i), false);
        AddGiver("WeaponEquip", true);
    }

    // The index text goes into every name, which lets tests recognise a level by its text. For "2"
    // these are Giver2, CareerSpawner2, CareerQuest2, Narrator2 and the caller name "Agent 2".
    void AddGiver(const std::string& index, bool weaponEquip) {
        const std::string spawnerName = "CareerSpawner" + index;
        GameObject* giverGo = GameObject::Create("Giver" + index, &root->transform());
        auto* giver = giverGo->AddComponent<platform::quest::QuestGiver>();
        giver->displayName = "Agent " + index;
        giverGo->AddComponent<QuestDialogueStrings>()->questStartingDialogues = {"first " + index, "second " + index};
        auto* spawner = GameObject::Create(spawnerName, &root->transform())->AddComponent<platform::quest::QuestSpawner>();
        // Runs when the quest is spawned, not here. It fills the new quest object, and both places
        // are made its children so that they belong to that quest.
        spawner->templates.push_back({"CareerQuest" + index, [](GameObject& quest) {
                                          auto* script = quest.AddComponent<QuestScript>();
                                          script->questLocation = &GameObject::Create("At", &quest.transform())->transform();
                                          script->playerLocationAfterCMQuestComplete =
                                              &GameObject::Create("After", &quest.transform())->transform();
                                          // Values unlike the hero's usual position, so a test can
                                          // see that the hero was moved here.
                                          script->playerLocationAfterCMQuestComplete->SetPosition({5, 0, 7});
                                      }});
        auto* narratorGo = GameObject::Create("Narrator" + index, &root->transform());
        narratorGo->SetActive(false);
        auto* narrator = narratorGo->AddComponent<QuestNarrator>();
        // The weapon-equip giver and narrator go into fields of their own, and its spawner is left
        // out of the list; otherwise it would take up a level's index.
        if (weaponEquip) {
            manager->weaponEquipQuestGiver = giver;
            manager->weaponEquipQuestNarrator = narrator;
            weaponGiver = giver;
        } else {
            // Giver, narrator and spawner are added together, so the same index means the same
            // level in all three lists. Adding to only one of them would pair a level with another
            // level's narrator or spawner.
            manager->questUI.questGiversList.push_back(giver);
            manager->questNarratorsList.push_back(narrator);
            manager->spawnerList.push_back(spawner);
            givers.push_back(giver);
        }
        // Only noted here; the definition itself is loaded in Activate.
        pending.push_back({giver, index, spawnerName});
    }

    void Activate(engine::testing::World& world) {
        root->SetActive(true);
        // The root wakes and runs a frame before any giver has its definition.
        world.StepFrames(1);
        // Each definition names the spawner made for the same index, which ties the giver's quest
        // to the object that spawner creates.
        for (const auto& p : pending)
            p.giver->firstDefinition =
                platform::quest::QuestDefinition::Load(quest_test::Definition("career" + p.index, p.spawner), "test");
    }

    // What Activate needs to load one giver's definition: the giver, its index text and the name
    // of its spawner.
    struct Pending {
        platform::quest::QuestGiver* giver;
        std::string index, spawner;
    };
    std::vector<Pending> pending;
};

}  // namespace career_test
