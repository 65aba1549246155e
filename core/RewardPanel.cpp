#include "core/RewardPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void RewardPanel::Awake() {
    if (!m_Animator) m_Animator = gameObject().GetComponent<engine::Animator>();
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
