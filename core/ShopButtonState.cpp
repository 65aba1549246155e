/*
 * Scales the HUD's shop button equally on all axes without deactivating it; a missing HUD or
 * button is skipped.
 */
#include "core/ShopButtonState.h"

#include "core/UIManager.h"
#include "engine/core/GameObject.h"

void ShopButtonState::SetScale(float scale) {
    UIManager* hud = UIManager::instance.get();
    engine::GameObject* button = hud ? hud->shopButton.get() : nullptr;
    if (button) button->transform().SetLocalScale(engine::Vector3(scale, scale, scale));
}
