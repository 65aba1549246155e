/*
 * Turns each shopEnabledEvent into a pause or a resume of the city, listening only while this
 * component is enabled.
 */
#include "shop/UpdateGameplayEventOnShopEnabled.h"

#include "core/LocalGameManager.h"
#include "core/UIManager.h"
#include "engine/core/Time.h"
#include "hero/PlayerManager.h"
#include "engine/render/Camera.h"
#include "shop/TaviroShop.h"

void UpdateGameplayEventOnShopEnabled::OnEnable() {
    enabled_ = TaviroShop::shopEnabledEvent.Subscribe([this](bool on) { ShopEnabled(on); });
}

void UpdateGameplayEventOnShopEnabled::OnDisable() { enabled_.Reset(); }

void UpdateGameplayEventOnShopEnabled::ShopEnabled(bool enabled) {
    // Inverted once, so all calls below share it: opening gives false, time scale 0 and hidden
    // views; closing gives true, 1 and visible views. Managers absent from the scene are skipped.
    const bool v = !enabled;
    engine::Time::SetTimeScale(v ? 1.0f : 0.0f);
    if (UIManager* ui = UIManager::instance.get()) {
        ui->RenderAllGameplayCanvases(v);
        ui->RenderQuestCanvas(v);
        ui->RenderQMCanvas(v);
    }
    if (PlayerManager* pm = PlayerManager::instance.get())
        if (pm->robotCam) pm->robotCam->SetEnabled(v);
    if (LocalGameManager* m = LocalGameManager::instance.get()) {
        if (m->pedestriansContainer) m->pedestriansContainer->SetActive(v);
        if (m->environment) m->environment->SetActive(v);
    }
}
