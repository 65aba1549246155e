/*
 * Takes damage off a health value, shows a warning panel and reports a failed level when the value
 * runs out. Separately, each frame eases the HUD's power bar towards the remaining share of
 * health, so the bar trails the value.
 */
#include "hero/PlayerHealth.h"

#include <algorithm>

#include "core/HudPanelHandler.h"
#include "core/KelMessagingSystem.h"
#include "core/LocalGameManager.h"
#include "core/PermenentUIPanelHandler.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void PlayerHealth::Update() {
    PermenentUIPanelHandler* ui = PermenentUIPanelHandler::Instance.get();
    HudPanelHandler* hud = ui ? ui->hud.get() : nullptr;
    engine::ui::Image* bar = hud ? hud->powerPanelFiller.get() : nullptr;
    if (!bar || totalHealth <= 0.0f) return;
    const float target = currentHealth / totalHealth;
    // With a fixed step of 0.02 s this is 0.04 of the remaining gap per frame: a bar at 1.0
    // heading for 0.5 moves to 0.98.
    const float t = std::clamp(2.0f * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    bar->SetFillAmount(bar->fillAmount() + (target - bar->fillAmount()) * t);
}

void PlayerHealth::TakeDamage(int damage) {
    if (currentHealth <= 0.0f) return;
    if (KelMessagingSystem* messages = KelMessagingSystem::Instance())
        messages->showPanel("OnScreenMessageTop", [] { return std::string(); }, kTakingDamageMessage, "", 1,
                            ShowAnimationType::none, nullptr, 0, false);
    currentHealth -= static_cast<float>(damage);
    if (currentHealth <= 0.0f)
        if (LocalGameManager* manager = LocalGameManager::instance.get()) manager->Fail(LevelFailWajah::healthDown);
}
