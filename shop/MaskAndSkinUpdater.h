#pragma once
// Applies masks and skins to one hero. Two copies exist: the shop's own on the preview hero (`isShopUpdater`,
// listening to nothing) and the gameplay copy on the playing hero, which follows the shop's events and takes
// the shop's skin setter when it starts. A skin or bike id without a digit at its index position, or whose
// digit is no index of the setter's lists, is logged and applies nothing.
//
// Choice: `renderers` are the hero's (and his bike's) parts that wear the skins; whichever copy holds them
// dresses them in its setter's shared materials when it starts and whenever it takes the shop's setter, so
// the playing hero wears what the persistent shop shows even when the city's own shop gave way to it.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "shop/FacePropObject.h"
#include "shop/MaterialSetting.h"
#include "shop/ShopItem.h"

class MaskAndSkinUpdater : public engine::MonoBehaviour {
public:
    static constexpr std::size_t kSkinDigit = 2;
    static constexpr std::size_t kBikeSkinDigit = 1;

    std::vector<engine::Ref<FacePropObject>> faceProps;
    engine::Ref<FacePropObject> previousEnabledProp;
    engine::Ref<MaterialSetting> materialUpdater;
    bool isShopUpdater = false;
    int equippedSkinID = -1, currentSkinID = -1, equippedBikeSkinID = -1, currentBikeSkinID = -1;
    std::string equippedMaskID;
    SkinRenderers renderers;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void InitMasksAndSkins(const std::vector<ShopEquippedMasksAndSkins>& list);
    void LoadData();
    void LoadDataForGP();
    void EnableMaskByID(const std::string& id);
    void EnableMaskByID(const ShopItem& item);
    void UpdateMaterialByID(const ShopItem& item, int index);
    void UpdateBikeMaterialByID(const ShopItem& item, int index);
    void UnEquipSkin();
    void UnEquipBikeSkin();
    void UnEquipMask();
    void UnEquipAllMasks();
    void DisablePreviouslyEnabledMask();
    void ResetSkinsAndMasks();
    void ResetToPreviousSkin(bool enabled);
    void UpdateMasksAndSkinsBasedOnSelectedIDS();

private:
    void HideIfActive(FacePropObject* prop);
    void DressRenderers();
    engine::Subscription propEnabled_, changeMask_, updateMaterial_, unequipSkin_, unequipMask_, shopEnabled_;
};
