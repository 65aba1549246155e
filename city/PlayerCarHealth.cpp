/*
 * Drains a health pool through a message and eases a HUD bar toward what is left. Awake hooks up
 * the message and Start fills the pool. ApplyDamage then lowers it, while Update only reads it.
 */
#include "city/PlayerCarHealth.h"

#include "core/HudPanelHandler.h"
#include "core/KelMessagingSystem.h"
#include "core/LocalGameManager.h"
#include "core/PermenentUIPanelHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

void PlayerCarHealth::Awake() {
    RegisterMessage<int>("ApplyDamage", [this](int damage) { ApplyDamage(damage); });
}

void PlayerCarHealth::Start() { currentHealth = totalHealth; }

void PlayerCarHealth::Update() {
    float share = 0.0f;
    if (totalHealth > 0.0f) {
        // A last hit can take the pool to -20 of 100; the clamp keeps the share at 0.
        share = engine::Mathf::Clamp01(currentHealth / totalHealth);
    } else if (!badTotalLogged_) {
        badTotalLogged_ = true;
        engine::Debug::LogWarning("[city] '" + gameObject().name() +
                                  "' has a total car health of 0 or less; its health bar stays empty");
    }
    PermenentUIPanelHandler* permanent = PermenentUIPanelHandler::Instance.get();
    HudPanelHandler* hud = permanent ? permanent->hud.get() : nullptr;
    engine::ui::Image* bar = hud ? hud->powerPanelFiller.get() : nullptr;
    if (!bar) return;
    // With a 0.02 s fixed step t is 0.04, so a bar at 1.0 heading for 0.5 goes to 0.98 this frame.
    const float t = engine::Mathf::Clamp01(2.0f * engine::Time::fixedDeltaTime());
    bar->SetFillAmount(engine::Mathf::Lerp(bar->fillAmount(), share, t));
}

void PlayerCarHealth::ApplyDamage(int damage) {
    // Keeps later hits from calling Death again, and drops hits that come before Start, while the
    // pool is still 0.
    if (currentHealth <= 0.0f) return;
    if (KelMessagingSystem* messages = KelMessagingSystem::Instance())
        messages->showPanel("OnScreenMessageTop", [] { return std::string(); }, "Taking Damage!", "", 1,
                            ShowAnimationType::none, nullptr, 0, false);
    currentHealth -= static_cast<float>(damage);
    if (currentHealth <= 0.0f) Death();
}

void PlayerCarHealth::Death() {
    if (LocalGameManager* manager = LocalGameManager::instance.get()) manager->Fail(LevelFailWajah::healthDown);
}
