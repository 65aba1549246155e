/*
 * Groups the scene objects the shop screen works with, plus a few helpers that act on them. Other
 * classes reach them through the shop: the gameplay MaskAndSkinUpdater takes its setter and ids
 * from here, and the purchase popup unlocks the back button.
 */
#pragma once
// The shop screen's scene references, held by the shop. Every reference is optional: a missing one is skipped.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/MainToggleItem.h"
#include "shop/ShopItem.h"
#include "shop/UpgradesUI.h"

// Declared only, as the struct just holds references to them; code that uses their members has to
// include their headers.
class HudPanelHandler;
class InGameInventory;
class MaskAndSkinUpdater;
namespace QRV {
class CharacterInventory;
}

struct ShopUI {
    static constexpr float kCameraSeconds = 0.2f;

    engine::Ref<engine::GameObject> shopUIParent;
    std::vector<engine::Ref<engine::GameObject>> othershopRelatedObjects;
    engine::Ref<engine::GameObject> inventoryPanel;
    engine::Ref<engine::GameObject> purchaseSuccessfulPopup;

    // EnablePlayerOrBike keeps one of these two active: the bike for VEHICLES, the player for
    // every other category, NONE included.
    engine::Ref<engine::GameObject> player, bike;
    engine::Ref<engine::Animator> robotAnimator;
    engine::Ref<QRV::CharacterInventory> inventory;
    engine::Ref<MaskAndSkinUpdater> maskAndMatUpdater;
    // The first is the transform that gets moved; the other two are only read as its destinations.
    engine::Ref<engine::Transform> cameraTransform, camDefaultPosition, camFacePosition;

    engine::Ref<engine::Transform> particlesInstantiatePoint;
    std::optional<engine::Prefab> purchasedParticles;

    engine::Ref<engine::ui::Text> coinsText, mainCategoryText, itemNameText, itemDescription, itemPurchasedText;
    engine::Ref<engine::ui::Button> buyButton, equipButton, unquipButton, continueButton, backButton,
        add10kCoinsTestBtn;

    engine::Ref<InGameInventory> inGameInventory;
    std::vector<engine::Ref<MainToggleItem>> mainToggleItemsList;
    engine::Ref<UpgradesUI> upgradesUI;
    engine::Ref<HudPanelHandler> hudPanel;

    void EnablePlayerOrBike(ShopItemMainCategory category);
    // The destination's position and angles are read at the call, so moving the point afterwards
    // does not redirect a camera move already started.
    void LerpToFacePosition() { MoveCamera(camFacePosition.get()); }
    void ResetCamToDefaultPos() { MoveCamera(camDefaultPosition.get()); }
    void UpdateDescription(const ShopItem* item);

private:
    void MoveCamera(engine::Transform* point);
};
