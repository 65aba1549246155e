/*
 * Handles the main menu's buttons and the Escape key, with the exit panel's active state deciding
 * which exit actions apply.
 */
#include "core/MainMenuManager.h"

#include "core/SoundManager.h"
#include "core/StoreLinks.h"
#include "engine/core/Scene.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"

namespace {
// A missing panel counts as not shown, so a true result also proves that the panel exists.
bool IsShown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }
}  // namespace

void MainMenuManager::PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->EffectsSounds(buttonSound);
}

void MainMenuManager::Update() {
    // The panel is tested separately because IsShown is false for a missing one too, and SetActive
    // would then be called on nothing.
    if (exitPanel && !IsShown(exitPanel) && engine::Input::GetKeyDown(engine::KeyCode::Escape)) exitPanel->SetActive(true);
}

void MainMenuManager::OnExit() {
    if (!exitPanel || IsShown(exitPanel)) return;
    exitPanel->SetActive(true);
    PlayButtonSound();
}

void MainMenuManager::Stay() {
    // Ignores a press while the panel is hidden, so no click sound plays.
    if (!IsShown(exitPanel)) return;
    exitPanel->SetActive(false);
    PlayButtonSound();
}

void MainMenuManager::Leave() {
    engine::Application::Quit();
    PlayButtonSound();
}

void MainMenuManager::OnPlay() {
    PlayButtonSound();
    engine::SceneManager::LoadScene(kLegacyGameplayScene);
    if (loadingPanel) loadingPanel->SetActive(true);
}

void MainMenuManager::OnMoreApps() {
    StoreLinks::Open(moreAppsLink);
    PlayButtonSound();
}

void MainMenuManager::RateUs() {
    StoreLinks::Open(rateUsLink);
    PlayButtonSound();
}
