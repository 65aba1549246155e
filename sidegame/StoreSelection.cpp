/*
 * Drives the gun store from one index, currentGunIndex, which picks the preview, the highlighted
 * button and the static data. Opening the screen, clicking, stepping, buying and the unlock event
 * all lead to UpdateGunDataToUI, which redraws from DataManager and restarts the bar animation
 * that Update plays. That redraw also stores an unlocked gun as the selected one, so it is more
 * than a display call.
 */
#include "sidegame/StoreSelection.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sidegame/DataManager.h"
#include "sidegame/GunSelectionButtonHandler.h"
#include "sidegame/ShopGunEntity.h"
#include "sidegame/SniperConstants.h"

using engine::PlayerPrefs;

int StoreSelection::GunCount() const { return static_cast<int>(guns.size()); }

void StoreSelection::HideAllPreviews() {
    for (auto& g : guns)
        if (g) g->gameObject().SetActive(false);
}

void StoreSelection::ShowPreview(int i) {
    if (i < 0 || i >= GunCount() || !guns[i]) return;
    guns[i]->gameObject().SetActive(true);
    if (guns[i]->gun) guns[i]->gun->SetEnabled(true);
}

void StoreSelection::OnEnable() {
    if (auto* data = DataManager::Instance()) currentGunIndex = data->SelectedGun();
    // The stored selection may lie outside this screen's list. With no guns the upper bound
    // becomes 0 instead of -1, because clamp needs a low bound no greater than the high one.
    currentGunIndex = std::clamp(currentGunIndex, 0, std::max(0, GunCount() - 1));
    HideAllPreviews();
    ShowPreview(currentGunIndex);
    for (std::size_t b = 0; b < allButtons.size(); ++b)
        if (allButtons[b]) allButtons[b]->sprite = static_cast<int>(b) == currentGunIndex ? selected : normal;
    UpdateGunDataToUI();
    if (auto* data = DataManager::Instance(); data && !subscribed_) {
        // The listener holds a Ref instead of a bare this, so a call after the screen is gone does
        // nothing.
        unlockListener_ = data->UnlockedGunEvent.AddListener([self = engine::Ref<StoreSelection>(this)] {
            if (self) self->UpdateGunDataToUI();
        });
        subscribed_ = true;
    }
}

void StoreSelection::OnDisable() {
    if (subscribed_)
        if (auto* data = DataManager::Instance()) data->UnlockedGunEvent.RemoveListener(unlockListener_);
    // Cleared even when there is no DataManager, so the next OnEnable can register again.
    subscribed_ = false;
    HideAllPreviews();
}

void StoreSelection::Update() {
    // A fillTime_ of 1 means the bars are at rest. It starts there, so nothing moves until a
    // redraw sets it to 0.
    if (fillTime_ >= 1.0f) return;
    fillTime_ = std::min(1.0f, fillTime_ + engine::Time::unscaledDeltaTime());
    // The fill is linear: a damage of 80 gives a target of 0.8, so after 0.25 s the bar stands at
    // 0.2.
    for (auto& bar : bars_)
        if (bar.image) bar.image->SetFillAmount(bar.target * fillTime_);
}

void StoreSelection::UpdateGunDataToUI() {
    // Counted ahead of the checks, so a redraw that returns early counts too.
    ++redraws_;
    DataManager* data = DataManager::Instance();
    // Checked against the static data, whose length is separate from that of the guns list.
    if (!data || currentGunIndex < 0 || currentGunIndex >= static_cast<int>(data->allStaticData.gunData.size()))
        return;
    const GunsData& gun = data->allStaticData.gunData[currentGunIndex];
    bars_ = {{damage, gun.damage / 100.0f},         {maxZoom, gun.maxZoom / 100.0f},
             {stability, gun.stability / 100.0f},   {magzieSize, gun.magzineSize / 100.0f},
             {reload, gun.reload / 100.0f},         {range, gun.range / 100.0f}};
    for (auto& bar : bars_)
        if (bar.image) bar.image->SetFillAmount(0.0f);
    fillTime_ = 0.0f;
    if (gunName) gunName->text = gun.GunName;

    // The unlock event may concern a gun other than the one on show, so the lock on each button is
    // refreshed.
    for (std::size_t b = 0; b < allButtons.size(); ++b)
        if (allButtons[b])
            if (auto* lock = allButtons[b]->GetComponent<GunSelectionButtonHandler>())
                lock->SetLock(data->CheckGunLocked(static_cast<int>(b)));

    const bool locked = data->CheckGunLocked(currentGunIndex);
    if (nextButton) nextButton->SetActive(!locked);
    if (updateButton) updateButton->SetActive(!locked);
    if (buyWithCoins) {
        buyWithCoins->SetActive(locked);
        if (auto* price = buyWithCoins->GetComponentInChildren<engine::ui::Text>(true))
            price->text = std::to_string(gun.cashPrise);
    }
    // Browsing to an unlocked gun selects it, while a locked one leaves the earlier selection in
    // place.
    if (!locked) data->SetSelectedGun(currentGunIndex);

    if (scrollView) {
        const auto p = scrollView->localPosition();
        // Each gun moves the strip another 306 units to the left: index 2 puts x at -612.
        scrollView->SetLocalPosition({static_cast<float>(currentGunIndex) * -306.0f, p.y, 0.0f});
    }
}

void StoreSelection::OnGunSelectionButtonClick(int i) {
    if (i < 0 || i >= GunCount()) {
        engine::Debug::LogWarning("[sniper] gun button " + std::to_string(i) + " is outside the " +
                             std::to_string(GunCount()) + " guns; ignored");
        return;
    }
    HideAllPreviews();
    for (auto& button : allButtons)
        if (button) button->sprite = normal;
    // There may be fewer buttons than guns, so the button index gets its own check.
    if (i < static_cast<int>(allButtons.size()) && allButtons[i]) allButtons[i]->sprite = selected;
    ShowPreview(i);
    currentGunIndex = i;
    UpdateGunDataToUI();
}

void StoreSelection::NextButton() {
    if (GunCount() == 0) return;
    // Wraps at the end: with 5 guns, index 4 goes to 0, and BackButton goes from 0 to 4.
    OnGunSelectionButtonClick(currentGunIndex + 1 >= GunCount() ? 0 : currentGunIndex + 1);
}

void StoreSelection::BackButton() {
    if (GunCount() == 0) return;
    OnGunSelectionButtonClick(currentGunIndex <= 0 ? GunCount() - 1 : currentGunIndex - 1);
}

void StoreSelection::PurchaseWithCoins() {
    DataManager* data = DataManager::Instance();
    if (!data || currentGunIndex < 0 || currentGunIndex >= static_cast<int>(data->allStaticData.gunData.size()))
        return;
    const int price = data->allStaticData.gunData[currentGunIndex].cashPrise;
    const int coins = PlayerPrefs::GetInt(SniperConstants::coins, 0);
    // An exact balance is enough: 500 coins buy a gun priced at 500 and leave 0.
    if (coins < price) return;
    data->UnlockGunWithIndex(currentGunIndex);
    PlayerPrefs::SetInt(SniperConstants::coins, coins - price);
    // If the gun now counts as unlocked, this redraw also selects it and hides the price button.
    UpdateGunDataToUI();
}
