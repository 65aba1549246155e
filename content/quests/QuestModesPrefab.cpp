// The mode object sets, each with its quest managers; the scene manager switches on the one of the mode. The
// open-world manager's object also carries the player's quest journal and the declined-call handler; its
// givers, spawners and HUD are wired by the scene (content/quests/OpenWorldQuests.h).
#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "platform/quest/QuestJournal.h"
#include "quests/MegaMissionManager.h"
#include "quests/CallCancelScript.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"

namespace content::quests {
namespace {

using engine::GameObject;

const bool openWorld = ContentRegistry::AddPrefab({"OpenWorldMode", [](GameObject& root) {
    GameObject* manager = GameObject::Create("QuestManager", &root.transform());
    auto* quests = manager->AddComponent<QuestManagerScript>();
    quests->playerQuestJournal = manager->AddComponent<platform::quest::QuestJournal>();
    manager->AddComponent<CallCancelScript>();
    root.SetActive(false);
}});

const bool career = ContentRegistry::AddPrefab({"CareerMode", [](GameObject& root) {
    GameObject* manager = GameObject::Create("QuestManagerCareer", &root.transform());
    manager->AddComponent<QuestManagerScriptCareerMode>()->playerQuestJournal =
        manager->AddComponent<platform::quest::QuestJournal>();
    GameObject::Create("MegaMissionManager", &root.transform())->AddComponent<MegaMissionManager>();
    root.SetActive(false);
}});

}  // namespace
}  // namespace content::quests
