// The mode object sets, each with its quest managers; the scene manager switches on the one of the mode.
#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "quests/MegaMissionManager.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"

namespace content::quests {
namespace {

using engine::GameObject;

const bool openWorld = ContentRegistry::AddPrefab({"OpenWorldMode", [](GameObject& root) {
    GameObject::Create("QuestManager", &root.transform())->AddComponent<QuestManagerScript>();
    root.SetActive(false);
}});

const bool career = ContentRegistry::AddPrefab({"CareerMode", [](GameObject& root) {
    GameObject::Create("QuestManagerCareer", &root.transform())->AddComponent<QuestManagerScriptCareerMode>();
    GameObject::Create("MegaMissionManager", &root.transform())->AddComponent<MegaMissionManager>();
    root.SetActive(false);
}});

}  // namespace
}  // namespace content::quests
