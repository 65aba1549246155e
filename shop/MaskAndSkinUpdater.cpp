/*
 * Keeps a hero's mask props and skins in step with what is equipped or previewed. Masks are
 * separate objects switched on and off here, while skins go through the MaterialSetting that both
 * copies share. Start gives the gameplay copy the shop's setter, dresses its renderers and then
 * copies the shop's equipped ids; after that, events drive it between OnEnable and OnDisable. The
 * equipped fields hold what to return to, with -1 or an empty string for nothing, and the current
 * fields hold the skin index last passed in.
 */
#include "shop/MaskAndSkinUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shop/TaviroShop.h"

namespace {
// Reads one character only, so an index is 0 to 9: at position 2, "SK3" gives 3. On failure it
// returns -1, the same value that means nothing equipped, so callers can store the result
// unchecked.
int IndexOf(const ShopItem& item, std::size_t position, const char* what) {
    if (auto digit = ShopIds::DigitAt(item.id, position)) return *digit;
    engine::Debug::LogWarning(std::string("[shop] ") + what + " id '" + item.id + "' has no digit at position " +
                              std::to_string(position) + "; nothing applied");
    return -1;
}
}  // namespace

void MaskAndSkinUpdater::OnEnable() {
    if (isShopUpdater) return;
    // Remembers the prop that was enabled last, whoever enabled it; the mask methods hide that one
    // before showing another. The handlers capture this, so OnDisable has to drop the
    // subscriptions.
    propEnabled_ = FacePropObject::onEnabledEvent.Subscribe([this](FacePropObject* p) { previousEnabledProp = p; });
    changeMask_ = TaviroShop::changeMaskEvent.Subscribe([this](const ShopItem& item) { EnableMaskByID(item); });
    updateMaterial_ = TaviroShop::updateMaterialEvent.Subscribe(
        [this](const ShopItem& item, int index) { UpdateMaterialByID(item, index); });
    unequipSkin_ = TaviroShop::unequipSkin.Subscribe([this] { UnEquipSkin(); });
    unequipMask_ = TaviroShop::unequipMaskEvent.Subscribe([this] { UnEquipMask(); });
    shopEnabled_ = TaviroShop::shopEnabledEvent.Subscribe([this](bool enabled) { ResetToPreviousSkin(enabled); });
}

void MaskAndSkinUpdater::OnDisable() {
    propEnabled_.Reset();
    changeMask_.Reset();
    updateMaterial_.Reset();
    unequipSkin_.Reset();
    unequipMask_.Reset();
    shopEnabled_.Reset();
}

void MaskAndSkinUpdater::Start() {
    if (isShopUpdater) return DressRenderers();
    TaviroShop* shop = TaviroShop::Instance.get();
    // The setter must be taken before DressRenderers, or the hero would be given the materials of
    // whatever setter he held before.
    if (shop && shop->shopUI.maskAndMatUpdater) materialUpdater = shop->shopUI.maskAndMatUpdater->materialUpdater;
    DressRenderers();
    LoadDataForGP();
}

void MaskAndSkinUpdater::DressRenderers() {
    if (materialUpdater) materialUpdater->Dress(renderers);
}

// An entry without an item or id is skipped, so its category keeps the value it had. If a category
// comes twice, the later entry wins.
void MaskAndSkinUpdater::InitMasksAndSkins(const std::vector<ShopEquippedMasksAndSkins>& list) {
    for (const auto& entry : list) {
        if (!entry.shopItem || entry.shopItem->id.empty()) continue;
        const ShopItem& item = *entry.shopItem;
        switch (entry.weaponCategory) {
            case ShopItemMainCategory::MASK: equippedMaskID = item.id; break;
            case ShopItemMainCategory::SKIN: equippedSkinID = IndexOf(item, kSkinDigit, "skin"); break;
            case ShopItemMainCategory::VEHICLES:
                equippedBikeSkinID = IndexOf(item, kBikeSkinDigit, "bike skin");
                break;
            default: break;
        }
    }
    UpdateMasksAndSkinsBasedOnSelectedIDS();
}

// Pushes the stored ids out to the props and the setter. An index of -1 is handed to the setter
// but repaints nothing, so the materials keep their present look; ResetSkinsAndMasks is the one
// that falls back to the defaults.
void MaskAndSkinUpdater::UpdateMasksAndSkinsBasedOnSelectedIDS() {
    if (!equippedMaskID.empty()) EnableMaskByID(equippedMaskID);
    if (!materialUpdater) return;
    materialUpdater->equippedSkinIndex = equippedSkinID;
    materialUpdater->equippedBikeSkinIndex = equippedBikeSkinID;
    if (equippedSkinID != -1) materialUpdater->UpdateMaterialByIndex(equippedSkinID, true);
    if (equippedBikeSkinID != -1) materialUpdater->UpdateBikeMaterialByIndex(equippedBikeSkinID, true);
}

// Like UpdateMasksAndSkinsBasedOnSelectedIDS, but the setter only learns the equipped indices and
// no material is repainted.
void MaskAndSkinUpdater::LoadData() {
    if (!equippedMaskID.empty()) EnableMaskByID(equippedMaskID);
    if (!materialUpdater) return;
    materialUpdater->equippedSkinIndex = equippedSkinID;
    materialUpdater->equippedBikeSkinIndex = equippedBikeSkinID;
}

void MaskAndSkinUpdater::LoadDataForGP() {
    if (isShopUpdater) return;
    TaviroShop* shop = TaviroShop::Instance.get();
    MaskAndSkinUpdater* source = shop ? shop->shopUI.maskAndMatUpdater.get() : nullptr;
    // Without a source the copy keeps its own ids and setter. The ids are copied before the update
    // below, which reads them from the fields.
    if (!source || source == this) return;
    materialUpdater = source->materialUpdater;
    DressRenderers();
    equippedMaskID = source->equippedMaskID;
    equippedSkinID = source->equippedSkinID;
    equippedBikeSkinID = source->equippedBikeSkinID;
    UpdateMasksAndSkinsBasedOnSelectedIDS();
}

void MaskAndSkinUpdater::HideIfActive(FacePropObject* prop) {
    if (prop && prop->gameObject().activeSelf()) prop->gameObject().SetActive(false);
}

// Shows the mask with this id and hides the other props. An id that matches no prop hides them all
// and is still stored as equipped.
void MaskAndSkinUpdater::EnableMaskByID(const std::string& id) {
    for (auto& prop : faceProps) {
        if (!prop) continue;
        if (prop->shopID == id) {
            // The hiding has to come first: the previous prop may be this very one, and the other
            // order would leave it switched off.
            HideIfActive(previousEnabledProp.get());
            prop->gameObject().SetActive(true);
        } else {
            prop->gameObject().SetActive(false);
        }
    }
    equippedMaskID = id;
}

// The item form also serves previews. The shop's copy shows the matching mask even if it is not
// bought, the gameplay copy only a bought one.
void MaskAndSkinUpdater::EnableMaskByID(const ShopItem& item) {
    for (auto& prop : faceProps) {
        if (!prop) continue;
        if (prop->shopID == item.id) {
            HideIfActive(previousEnabledProp.get());
            if (isShopUpdater) {
                prop->gameObject().SetActive(true);
                previousEnabledProp = prop;
            } else if (item.isBought) {
                prop->gameObject().SetActive(true);
            }
        } else {
            prop->gameObject().SetActive(false);
        }
    }
    // A mask that is merely tried on leaves equippedMaskID alone, so ResetSkinsAndMasks can go
    // back to the equipped one.
    if (item.isBought && item.isEquipped) equippedMaskID = item.id;
}

// Passes false so that the setter keeps its own equipped index while the new skin is shown;
// SetPreviousEquippedSkin relies on that index to undo a preview.
void MaskAndSkinUpdater::UpdateMaterialByID(const ShopItem& item, int index) {
    if (materialUpdater) materialUpdater->UpdateMaterialByIndex(index, false);
    currentSkinID = index;
    if (item.isBought && item.isEquipped) equippedSkinID = index;
}

void MaskAndSkinUpdater::UpdateBikeMaterialByID(const ShopItem& item, int index) {
    if (materialUpdater) materialUpdater->UpdateBikeMaterialByIndex(index, false);
    currentBikeSkinID = index;
    if (item.isBought && item.isEquipped) equippedBikeSkinID = index;
}

// Without a setter nothing changes, not even equippedSkinID, so the two equipped values are
// cleared together or not at all.
void MaskAndSkinUpdater::UnEquipSkin() {
    if (!materialUpdater) return;
    equippedSkinID = -1;
    materialUpdater->equippedSkinIndex = -1;
    materialUpdater->SetDefaultSkin();
}

void MaskAndSkinUpdater::UnEquipBikeSkin() {
    if (!materialUpdater) return;
    equippedBikeSkinID = -1;
    materialUpdater->equippedBikeSkinIndex = -1;
    materialUpdater->SetDefaultBikeSkin();
}

// Looks the prop up by shopID, since the remembered prop need not be one of this hero's own, and
// stops at the first match.
void MaskAndSkinUpdater::UnEquipMask() {
    if (isShopUpdater) return;
    equippedMaskID.clear();
    if (!previousEnabledProp) return;
    for (auto& prop : faceProps)
        if (prop && prop->shopID == previousEnabledProp->shopID) {
            HideIfActive(prop.get());
            break;
        }
}

void MaskAndSkinUpdater::UnEquipAllMasks() {
    for (auto& prop : faceProps) HideIfActive(prop.get());
}

void MaskAndSkinUpdater::DisablePreviouslyEnabledMask() {
    if (previousEnabledProp) previousEnabledProp->gameObject().SetActive(false);
}

// Brings the hero back to what is equipped. With equippedSkinID 3 the setter applies matData[3];
// with -1 it applies the default skin.
void MaskAndSkinUpdater::ResetSkinsAndMasks() {
    if (equippedMaskID.empty())
        UnEquipAllMasks();
    else
        EnableMaskByID(equippedMaskID);
    if (!materialUpdater) return;
    if (equippedSkinID == -1)
        materialUpdater->SetDefaultSkin();
    else
        materialUpdater->UpdateMaterialByIndex(equippedSkinID, false);
    if (equippedBikeSkinID == -1)
        materialUpdater->SetDefaultBikeSkin();
    else
        materialUpdater->UpdateBikeMaterialByIndex(equippedBikeSkinID, false);
}

// Acts only on the gameplay copy and only when the event carries false. It goes by the setter's
// equipped indices, not by this object's.
void MaskAndSkinUpdater::ResetToPreviousSkin(bool enabled) {
    if (isShopUpdater || enabled || !materialUpdater) return;
    materialUpdater->SetPreviousEquippedSkin();
    materialUpdater->SetBikePreviousEquippedSkin();
}
