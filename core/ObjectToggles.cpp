/*
 * Small scene switches, each acting alone from a life event of its object, except EnableObjects,
 * which is called from outside. Two of them share DestroyAll, and those that depend on the game
 * read the current mode or a stored index.
 */
#include "core/ObjectToggles.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"

namespace {
void DestroyAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& go : objects)
        if (go) engine::Destroy(go.get());
}
}  // namespace

void EnableDisableCP::OnEnable() {
    if (CpIcon) CpIcon->SetActive(false);
}

void EnableDisableCP::OnDisable() {
    if (CpIcon) CpIcon->SetActive(true);
}

void EnableGivenObjectOnAwake::Awake() {
    if (objectToEnable) objectToEnable->SetActive(true);
}

void EnableDisableGivenObjects::EnableObjects(bool enable) {
    for (const auto& go : objectsList)
        if (go && !go->activeInHierarchy()) go->SetActive(enable);
}

void DestroyObjectsOnStart::OnEnable() { DestroyAll(listOfObjectTODestroy); }

void DisableObjectBasedOnMode::Awake() {
    // Without a global manager the mode is unknown and the object stays visible.
    const GlobalGameManager* global = GlobalGameManager::Instance();
    if (global && global->currentGameMode == mode) gameObject().SetActive(false);
}

void DestroyModeRelatedObjectsIfNotSelected::Awake() {
    DestroyAll(HelperFunctionsTQ::isCareerMode() ? openWorldModeObjects : careerModeObjects);
}

void Get_ActivePlayer::OnEnable() {
    const int index = engine::PlayerPrefs::GetInt(kSelectedRobotPref, 0);
    // Tested as a signed number before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(player.size())) return;
    if (const auto& go = player[static_cast<std::size_t>(index)]) go->SetActive(true);
}

void UnParent::Start() { transform().SetParent(nullptr, true); }

void InstantiateEnvironment::OnEnable() {
    // Earlier copies are not removed, so enabling this twice leaves two unless something else
    // destroys the first.
    if (environment) engine::Instantiate(environment);
}
