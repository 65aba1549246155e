/*
 * Plays the opening state on each enable and the closing state on request; the end of that
 * animation calls back by name, and the call is passed on through one static event shared by every
 * panel.
 */
#include "core/RewardPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void RewardPanel::Awake() {
    // An animator set beforehand wins; the object's own is only the fallback.
    if (!m_Animator) m_Animator = gameObject().GetComponent<engine::Animator>();
    // The closing animation's end event calls it by name.
    RegisterMessage("PanelClosed", [this] { PanelClosed(); });
}

void RewardPanel::OnEnable() {
    if (m_Animator) m_Animator->Play(kOpenState);
}

void RewardPanel::ClosePanel() {
    if (m_Animator) m_Animator->Play(kCloseState);
}

void RewardPanel::PanelClosed() {
    if (panelClosedEvent.HasSubscribers()) panelClosedEvent.Raise();
}
