/*
 * Counts health down from totalHealth, and a watched video sets it back to full.
 */
#include "sidegame/PlayerHealthManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "sidegame/GamePlayUIHandler.h"

void PlayerHealthManager::Start() {
    m_Health = totalHealth;
    Redraw();
}

void PlayerHealthManager::Redraw() {
    ++barRedraws;
    if (healthBar && totalHealth > 0.0f) healthBar->SetFillAmount(m_Health / totalHealth);
}

void PlayerHealthManager::TakeDamage(float damage) {
    // Hits after death are ignored, so the revive offer is not repeated until health has been
    // refilled.
    if (m_Health <= 0.0f) return;
    m_Health -= damage;
    // From 100 health, hits of 10 and 20 within one flash leave m_Health at 70 while the bar stays
    // at 0.9.
    if (crackImage && !crackImage->activeSelf()) {
        crackImage->SetActive(true);
        Redraw();
        CancelInvoke("HideCrack");
        Invoke("HideCrack", 0.2f, [this] {
            if (crackImage) crackImage->SetActive(false);
        });
    }
    if (m_Health > 0.0f) return;
    if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) {
        ui->ShowRewardedVideoPanel(kReviveText, [self = engine::Ref<PlayerHealthManager>(this)] {
            if (self) self->OnWatchRewardedVideo();
        });
    }
}

void PlayerHealthManager::OnWatchRewardedVideo() {
    m_Health = totalHealth;
    Redraw();
}
