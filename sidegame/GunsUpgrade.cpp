/*
 * Shows one gun's upgrades and sells them tier by tier. OnEnable takes the selected gun, fills its
 * bars and opens the scope tab. OpenTab prices the next tier and stores the tab's key in
 * currentShowing, which the purchase calls rely on. BuyWithCoins only opens a dialog; OnYesClick
 * takes the coins, and ApplyChangesAfterPurchasing records the tier and reopens the tab so the
 * offer moves on.
 */
#include "sidegame/GunsUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sidegame/DataManager.h"
#include "sidegame/ShopGunEntity.h"
#include "sidegame/SniperConstants.h"

using engine::PlayerPrefs;

ShopGunEntity* GunsUpgrade::Current() const {
    if (gunIndex < 0 || gunIndex >= static_cast<int>(guns.size())) return nullptr;
    return guns[gunIndex].get();
}

// The pointer leads into the DataManager's own static data, so it is for immediate use and not for
// keeping. Null covers a missing manager, a gun without data and an unknown key.
const std::vector<UpgradeTemplate>* GunsUpgrade::Tiers(const std::string& key) const {
    DataManager* data = DataManager::Instance();
    if (!data || gunIndex < 0 || gunIndex >= static_cast<int>(data->allStaticData.gunData.size())) return nullptr;
    const GunsUpgradesData& u = data->allStaticData.gunData[gunIndex].upgradedata;
    if (key == kScope) return &u.scope;
    if (key == kAmmo) return &u.ammo;
    if (key == kMuzzle) return &u.muzzle;
    if (key == kMagzine) return &u.magzine;
    return nullptr;
}

engine::Transform* GunsUpgrade::Part(const std::string& key) const {
    ShopGunEntity* g = Current();
    if (!g) return nullptr;
    if (key == kScope) return g->scope.get();
    if (key == kAmmo) return g->ammo.get();
    if (key == kMuzzle) return g->muzzle.get();
    if (key == kMagzine) return g->magzine.get();
    return nullptr;
}

void GunsUpgrade::FillBars() {
    DataManager* data = DataManager::Instance();
    if (!data || gunIndex < 0 || gunIndex >= static_cast<int>(data->allStaticData.gunData.size())) return;
    const GunsData& gun = data->allStaticData.gunData[gunIndex];
    const std::pair<engine::Ref<engine::ui::Image>, float> bars[] = {
        {damage, gun.damage}, {maxZoom, gun.maxZoom}, {stability, gun.stability},
        {magzieSize, gun.magzineSize}, {reload, gun.reload}, {range, gun.range}};
    // The static values run to 100 and the fill to 1, so 75 fills three quarters of the bar.
    for (const auto& [image, value] : bars)
        if (image) image->SetFillAmount(value / 100.0f);
    if (gunName) gunName->text = gun.GunName;
}

void GunsUpgrade::OnEnable() {
    if (auto* data = DataManager::Instance()) gunIndex = currentGunIndex = data->SelectedGun();
    // All models are hidden first, because another gun may have been on display the last time the
    // screen was open.
    for (auto& g : guns)
        if (g) g->gameObject().SetActive(false);
    if (ShopGunEntity* g = Current()) {
        g->gameObject().SetActive(true);
        g->ResetAndStop();
        if (mouseOrbit) {
            mouseOrbit->target = &g->transform();
            // This view of the whole gun lasts only if the gun has no scope part; otherwise
            // SetTargetScope below moves the camera to that part straight away.
            mouseOrbit->distance = 1.42f;
        }
    }
    FillBars();
    SetTargetScope();
}

void GunsUpgrade::OnDisable() {
    // The orbit camera must not keep following a gun once this screen is closed.
    if (mouseOrbit) mouseOrbit->target = nullptr;
    if (ShopGunEntity* g = Current(); g && g->Bullet) g->Bullet->SetActive(false);
}

void GunsUpgrade::SetTargetScope() { OpenTab(kScope, scopeImage.get()); }
void GunsUpgrade::ShowAmmo() { OpenTab(kAmmo, ammoImage.get()); }
void GunsUpgrade::SetTargetMuzzle() { OpenTab(kMuzzle, muzzleImage.get()); }
void GunsUpgrade::SetTargetMagzine() { OpenTab(kMagzine, magzineImage.get()); }

// Every tab goes back to the normal sprite before the chosen one is marked, so just one looks
// selected. A gun without the matching part leaves the camera where it was.
void GunsUpgrade::OpenTab(const std::string& key, engine::ui::Image* tab) {
    for (auto* image : {scopeImage.get(), magzineImage.get(), ammoImage.get(), muzzleImage.get()})
        if (image) image->sprite = normalSprite;
    if (tab) tab->sprite = selectedSprite;
    if (mouseOrbit)
        if (engine::Transform* part = Part(key)) {
            mouseOrbit->target = part;
            mouseOrbit->distance = 0.25f;
        }
    const int price = GetPriceOfThis(key);
    if (buyWithCoins) {
        // A price of 0 still counts as an offer; only a negative one hides the button.
        buyWithCoins->SetActive(price >= 0);
        if (price >= 0)
            if (auto* text = buyWithCoins->GetComponentInChildren<engine::ui::Text>(true))
                text->text = std::to_string(price);
    }
    currentShowing = key;
}

// Answers the price of the next tier, or -1 when there is nothing to sell, and may hide the buy
// button on the way. The stored number is the index of the last tier bought. With three tiers, -1
// prices tier 0, 1 prices tier 2, and 2 gives no offer.
int GunsUpgrade::GetPriceOfThis(const std::string& key) {
    DataManager* data = DataManager::Instance();
    if (!data) return -1;
    const int t = data->GetGunsUpdate(gunIndex, key);
    // Must be caught before the lookup: -2 + 1 is -1, which would pass the size check and index
    // before the first tier.
    if (t == -2) return -1;
    const std::vector<UpgradeTemplate>* tiers = Tiers(key);
    if (!tiers || t + 1 >= static_cast<int>(tiers->size())) {
        if (buyWithCoins) buyWithCoins->SetActive(false);
        return -1;
    }
    return (*tiers)[t + 1].price;
}

void GunsUpgrade::BuyWithCoins() {
    const int price = GetPriceOfThis(currentShowing);
    if (price < 0) return;
    const bool affordable = price <= PlayerPrefs::GetInt(SniperConstants::coins, 0);
    if (affordable && confirmDialouge) confirmDialouge->SetActive(true);
    if (!affordable && getItNow) getItNow->SetActive(true);
}

// Price and balance are read again rather than carried over from BuyWithCoins, so the charge fits
// the state at the moment of confirming. With 500 coins and a price of 200, 300 remain. Without a
// DataManager the price is -1 and no coins are taken.
void GunsUpgrade::OnYesClick() {
    const int price = GetPriceOfThis(currentShowing);
    const int coins = PlayerPrefs::GetInt(SniperConstants::coins, 0);
    if (price >= 0 && price <= coins) {
        PlayerPrefs::SetInt(SniperConstants::coins, coins - price);
        ApplyChangesAfterPurchasing(currentShowing);
    }
    if (confirmDialouge) confirmDialouge->SetActive(false);
}

void GunsUpgrade::OnNoClick() {
    if (confirmDialouge) confirmDialouge->SetActive(false);
}

void GunsUpgrade::SetImageToSelected(engine::ui::Image* image) {
    if (image) image->sprite = selectedSprite;
}

void GunsUpgrade::ApplyChangesAfterPurchasing(const std::string& key) {
    DataManager* data = DataManager::Instance();
    if (!data) return;
    // Moves up exactly one tier: -1 becomes 0, the first one. It must come before the tab is
    // reopened, or the old tier would be offered again.
    data->UpdateGunsDataModelUpdate(gunIndex, key, data->GetGunsUpdate(gunIndex, key) + 1);
    FillBars();
    // Ammunition has no part object to refresh here, so its tab is reopened at once.
    if (key == kAmmo) {
        ShowAmmo();
        return;
    }
    ShopGunEntity* g = Current();
    engine::GameObject* part = nullptr;
    if (g && key == kMagzine) part = g->magzineObject.get();
    if (g && key == kMuzzle) part = g->muzzleObject.get();
    if (g && key == kScope) part = g->scopeObject.get();
    if (part) {
        // Switching the part off and on makes whatever it does on being enabled run again.
        part->SetActive(false);
        part->SetActive(true);
    }
    if (key == kMagzine) SetTargetMagzine();
    if (key == kMuzzle) SetTargetMuzzle();
    if (key == kScope) SetTargetScope();
}
