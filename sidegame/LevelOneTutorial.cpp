/*
 * Update walks the player through the guide by reading the zoom slider each frame and switching
 * the prompts to match. It stays idle until the level manager's start event sets levelStarted.
 */
#include "sidegame/LevelOneTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "sidegame/FPSInputController.h"
#include "sidegame/GameManager.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void LevelOneTutorial::OnEnable() {
    // The subscribed_ flag keeps a second enable from adding a second listener.
    if (auto* level = GameManager::Instance(); level && !subscribed_) {
        listener_ = level->gameStartedEvent.AddListener([self = engine::Ref<LevelOneTutorial>(this)] {
            if (self) self->OnStartLevel();
        });
        subscribed_ = true;
    }
    if (inputController && inputController->slider) sliderValue = inputController->slider;
}

void LevelOneTutorial::OnDisable() {
    if (subscribed_)
        if (auto* level = GameManager::Instance()) level->gameStartedEvent.RemoveListener(listener_);
    subscribed_ = false;
}

void LevelOneTutorial::Update() {
    if (!levelStarted) return;
    // A time scale under 0.5 counts as paused, and the prompts are hidden so they don't lie over
    // whatever is shown then.
    if (engine::Time::timeScale() < 0.5f) {
        Show(sliderObject, false);
        Show(shootButton, false);
        Show(shootButtonTutorial, false);
        return;
    }
    if (!sliderValue) return;
    const float v = sliderValue->value();
    if (v == 0.0f) {
        Show(sliderObject, true);
        Show(shootButton, false);
        Show(shootButtonTutorial, false);
    } else if (v > 20.0f) {
        Show(sliderObject, true);
        sliderValue->SetInteractable(false);
        sliderValue->SetValue(55.0f);
        Show(shootButton, false);
        Show(shootButtonTutorial, false);
    }
    // Reads the slider again instead of using v, so a jump from 21 to 55 brings up the fire button
    // in the same frame.
    if (sliderValue->value() >= 55.0f) {
        Show(sliderObject, false);
        Show(shootButton, true);
        if (shootButtonTutorial && !shootButtonTutorial->activeSelf()) shootButtonTutorial->SetActive(true);
    }
}
