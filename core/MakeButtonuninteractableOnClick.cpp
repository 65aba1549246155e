/*
 * Awake finds the button and subscribes to its clicks; each click locks it and starts a timed
 * unlock.
 */
#include "core/MakeButtonuninteractableOnClick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void MakeButtonuninteractableOnClick::Awake() {
    m_button = gameObject().GetComponent<engine::ui::Button>();
    if (m_button) m_button->onClick.AddListener([this] { OnClicked(); });
}

void MakeButtonuninteractableOnClick::OnClicked() {
    if (!m_button) return;
    m_button->SetInteractable(false);
    // Started by name so that OnDisable can stop this same wait.
    StartCoroutine("Unlock", Unlock());
}

engine::Coroutine MakeButtonuninteractableOnClick::Unlock() {
    // Real time keeps running at time scale 0, so the button also unlocks while the game is
    // paused.
    co_await engine::WaitForSecondsRealtime(kLockSeconds);
    if (m_button) m_button->SetInteractable(true);
}

// Hiding the object ends the wait; without this the button would come back locked for good.
void MakeButtonuninteractableOnClick::OnEnable() {
    if (m_button) m_button->SetInteractable(true);
}

void MakeButtonuninteractableOnClick::OnDisable() {
    StopCoroutine("Unlock");
    if (m_button) m_button->SetInteractable(true);
}
