/*
 * Carries out the shop screen's visible changes: hero or bike, camera position and item texts.
 */
#include "shop/ShopUI.h"

#include "engine/tween/Tweens.h"

void ShopUI::EnablePlayerOrBike(ShopItemMainCategory category) {
    // Both objects are needed; with one missing, neither is switched, so the preview is not left
    // empty.
    if (!player || !bike) return;
    const bool isBike = category == ShopItemMainCategory::VEHICLES;
    player->SetActive(!isBike);
    bike->SetActive(isBike);
}

void ShopUI::MoveCamera(engine::Transform* point) {
    if (!cameraTransform || !point) return;
    engine::Tweens::Move(*cameraTransform, point->position(), kCameraSeconds).SetUpdate(true);
    engine::Tweens::Rotate(*cameraTransform, point->eulerAngles(), kCameraSeconds).SetUpdate(true);
}

void ShopUI::UpdateDescription(const ShopItem* item) {
    // Without an item the old texts and bars stay on screen.
    if (!item) return;
    if (itemNameText) itemNameText->text = item->itemName;
    if (itemDescription) itemDescription->text = item->description;
    if (upgradesUI) upgradesUI->SetUpgrades(item->upgradesList);
}
