/*
 * Checks buying guns and gun upgrades against the coin balance, and how the store and upgrade
 * screens redraw. The fixture fills the data manager with three priced guns and wires both screens
 * to the same previews while they are hidden; a test then sets coins or tiers, shows a screen,
 * steps a frame and presses buttons through method calls. Coins live in the player prefs, while
 * ownership and upgrade levels live in the data manager, so the tests look in both. An upgrade is
 * bought in two calls, the offer first and then the confirmation.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sidegame/DataManager.h"
#include "sidegame/GunsUpgrade.h"
#include "sidegame/ShopGunEntity.h"
#include "sidegame/SniperConstants.h"
#include "sidegame/StoreSelection.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// A data manager with three guns (gun 0 owned) and a store and upgrade screen over three previews.
class SniperStoreTest : public ::testing::Test {
protected:
    engine::testing::World world;
    DataManager* data = nullptr;
    StoreSelection* store = nullptr;
    GunsUpgrade* upgrade = nullptr;
    GameObject* buy = nullptr;
    engine::ui::Text* price = nullptr;
    GameObject *confirm = nullptr, *getItNow = nullptr, *upgradeOffer = nullptr;

    void SetUp() override {
        SniperConstants::ResetForTests();
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        world.StepFrames(1);
        // Replaces whatever the data manager loaded, after its first frame, so that the start-up
        // cannot overwrite the test's guns.
        data->allStaticData.gunData.assign(3, GunsData{});
        for (int g = 0; g < 3; ++g) {
            data->allStaticData.gunData[g].GunName = "Gun" + std::to_string(g);
            // Prices are 100, 200 and 300 for guns 0, 1 and 2, which the balances in the tests are
            // chosen around.
            data->allStaticData.gunData[g].cashPrise = 100 * (g + 1);
            data->allStaticData.gunData[g].damage = 50.0f;
        }

        GameObject* storeGo = GameObject::Create("Store");
        storeGo->SetActive(false);
        store = storeGo->AddComponent<StoreSelection>();
        GameObject* upgradeGo = GameObject::Create("Upgrade");
        upgradeGo->SetActive(false);
        upgrade = upgradeGo->AddComponent<GunsUpgrade>();
        // Both screens share the same preview objects, in the same order, so an index means the
        // same gun in each.
        for (int g = 0; g < 3; ++g) {
            auto* preview = GameObject::Create("Preview" + std::to_string(g))->AddComponent<ShopGunEntity>();
            store->guns.emplace_back(preview);
            upgrade->guns.emplace_back(preview);
        }
        buy = GameObject::Create("Buy");
        // The store is given only the buy object, not this text. It has to find the text below
        // that object, so the child must exist before the store opens.
        price = GameObject::CreateWith<engine::ui::RectTransform>("Price", &buy->transform())
                    ->AddComponent<engine::ui::Text>();
        store->buyWithCoins = buy;
        store->damage = GameObject::CreateWith<engine::ui::RectTransform>("Damage")->AddComponent<engine::ui::Image>();
        upgradeOffer = GameObject::Create("UpgradeBuy");
        GameObject::CreateWith<engine::ui::RectTransform>("Price", &upgradeOffer->transform())
            ->AddComponent<engine::ui::Text>();
        upgrade->buyWithCoins = upgradeOffer;
        confirm = GameObject::Create("Confirm");
        confirm->SetActive(false);
        getItNow = GameObject::Create("GetItNow");
        getItNow->SetActive(false);
        upgrade->confirmDialouge = confirm;
        upgrade->getItNow = getItNow;
    }
    void TearDown() override { SniperConstants::ResetForTests(); }

    // Gives a gun the stated number of scope tiers, priced 100, 200, 300 and so on; a count of 0
    // would leave it with nothing to offer.
    void Tiers(int gun, int count) {
        auto& scope = data->allStaticData.gunData[gun].upgradedata.scope;
        scope.clear();
        for (int t = 0; t < count; ++t) scope.push_back({100 * (t + 1), t});
    }
    void OpenStore() {
        store->gameObject().SetActive(true);
        world.StepFrames(1);
    }
};

TEST_F(SniperStoreTest, AGunPricedAtTheBalanceIsBoughtAndTheStoreRedrawsAgainWhenItUnlocks) {
    OpenStore();
    store->OnGunSelectionButtonClick(1);
    EXPECT_TRUE(buy->activeSelf()) << "gun 1 is not owned";
    EXPECT_EQ(price->text, "200");
    // Exactly the price of gun 1, so the comparison has to accept an equal balance: 200 less 200
    // leaves 0.
    PlayerPrefs::SetInt("coins", 200);
    // Taken after the selection has drawn, so that only the redraws caused by the purchase are
    // counted.
    const int before = store->redraws();
    store->PurchaseWithCoins();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 0);
    // The unlock event and its redraw need a little time after the purchase, so the count is read
    // a few frames later.
    world.StepFrames(3);
    EXPECT_FALSE(data->CheckGunLocked(1));
    EXPECT_EQ(store->redraws() - before, 2) << "the purchase and the unlock event each redraw";
    EXPECT_FALSE(buy->activeSelf());
    EXPECT_EQ(data->SelectedGun(), 1) << "the owned gun shown becomes the selection";
}

TEST_F(SniperStoreTest, AGunBeyondTheBalanceIsNotBought) {
    OpenStore();
    store->OnGunSelectionButtonClick(2);
    // One coin short of gun 2's price of 300. The balance must also stay whole: a refused purchase
    // takes nothing.
    PlayerPrefs::SetInt("coins", 299);
    store->PurchaseWithCoins();
    world.StepFrames(3);
    EXPECT_TRUE(data->CheckGunLocked(2));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 299);
}

TEST_F(SniperStoreTest, SteppingWrapsBothWaysAndAnUnownedGunKeepsTheSelection) {
    OpenStore();
    ASSERT_EQ(store->currentGunIndex, 0);
    // Steps from 0 to 2 among three guns. The preview changes, but the stored selection stays on
    // gun 0 because viewing a gun does not grant it.
    store->BackButton();
    EXPECT_EQ(store->currentGunIndex, 2) << "back from the first gun shows the last";
    EXPECT_EQ(data->SelectedGun(), 0) << "gun 2 is not owned";
    EXPECT_TRUE(store->guns[2]->gameObject().activeSelf());
    EXPECT_FALSE(store->guns[0]->gameObject().activeSelf());
    store->NextButton();
    EXPECT_EQ(store->currentGunIndex, 0) << "on from the last gun shows the first";
    // Counting writes shows that a bad index is turned away before anything is saved, not merely
    // that the shown gun stays the same.
    const int writes = data->writeCount();
    store->OnGunSelectionButtonClick(7);
    store->OnGunSelectionButtonClick(-1);
    EXPECT_EQ(store->currentGunIndex, 0) << "an index outside the guns does nothing";
    EXPECT_EQ(data->writeCount(), writes);
}

TEST_F(SniperStoreTest, TheStatBarsFillToTheGunsValueOverOneSecond) {
    OpenStore();
    // The fill starts near empty after the first frame and grows with time; it must not jump to
    // its value.
    EXPECT_LT(store->damage->fillAmount(), 0.1f);
    world.AdvanceSeconds(1.1f);
    // The gun's damage of 50 fills half of the bar, so the full bar stands for 100.
    EXPECT_FLOAT_EQ(store->damage->fillAmount(), 0.5f);
}

// The offer reaches the last tier: for L tiers, tiers 0..L-1 are each offered once in turn.
TEST_F(SniperStoreTest, TheUpgradeOfferReachesTheLastTierForEveryListLength) {
    for (int length : {1, 2, 3}) {
        SCOPED_TRACE("tiers " + std::to_string(length));
        // The data manager lives through all three lengths, so what the last round bought is
        // cleared here. With the scope entry erased the gun has no tier yet, and the next offer is
        // tier 0 again.
        data->UpdateGunsDataModelUpdate(0, GunsUpgrade::kScope, -1);
        data->dataContainer.gunsModels["gun_0"].update.erase(GunsUpgrade::kScope);
        Tiers(0, length);
        // Far more than the 600 that three tiers cost together, so the balance never decides the
        // result.
        PlayerPrefs::SetInt("coins", 100000);
        upgrade->gameObject().SetActive(true);
        world.StepFrames(1);
        for (int tier = 0; tier < length; ++tier) {
            ASSERT_TRUE(upgradeOffer->activeSelf()) << "tier " << tier << " is offered";
            // The price belongs to the next tier to buy: with nothing bought it is 100, and after
            // tier 0 it is 200.
            EXPECT_EQ(upgrade->GetPriceOfThis(GunsUpgrade::kScope), 100 * (tier + 1));
            upgrade->BuyWithCoins();
            ASSERT_TRUE(confirm->activeSelf());
            upgrade->OnYesClick();
            EXPECT_FALSE(confirm->activeSelf());
            // The stored level is the index of the tier just bought, so tier 0 is stored as 0 and
            // differs from having no entry.
            EXPECT_EQ(data->GetGunsUpdate(0, GunsUpgrade::kScope), tier);
        }
        EXPECT_FALSE(upgradeOffer->activeSelf()) << "nothing after the last tier";
        // The price is -1 when there is nothing to offer, so callers must not treat it as an
        // amount.
        EXPECT_EQ(upgrade->GetPriceOfThis(GunsUpgrade::kScope), -1);
        // Hidden so that the next round shows the screen afresh and reads the new tier list.
        upgrade->gameObject().SetActive(false);
        world.StepFrames(1);
    }
}

TEST_F(SniperStoreTest, AnUpgradePricedAtTheBalanceIsBoughtLeavingNothing) {
    Tiers(0, 2);
    // Equal to the price of tier 0, while tier 1 costs 200; the one balance covers the first
    // purchase and fails the second.
    PlayerPrefs::SetInt("coins", 100);
    upgrade->gameObject().SetActive(true);
    world.StepFrames(1);
    upgrade->BuyWithCoins();
    EXPECT_TRUE(confirm->activeSelf());
    EXPECT_FALSE(getItNow->activeSelf());
    upgrade->OnYesClick();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 0);
    EXPECT_EQ(data->GetGunsUpdate(0, GunsUpgrade::kScope), 0);

    upgrade->BuyWithCoins();
    EXPECT_FALSE(confirm->activeSelf()) << "200 with 0 coins";
    EXPECT_TRUE(getItNow->activeSelf());
    // Confirmed although no dialog is open. The confirmation has to check the balance itself and
    // not rely on the offer having done so.
    upgrade->OnYesClick();
    EXPECT_EQ(data->GetGunsUpdate(0, GunsUpgrade::kScope), 0) << "confirming without the coins buys nothing";
}

TEST_F(SniperStoreTest, AnUnownedGunOffersNoUpgrade) {
    // Gun 1 does have tiers to sell, so being unowned is the only reason left for showing no
    // offer.
    Tiers(1, 3);
    // Written straight into the data, because choosing an unowned gun in the store leaves the
    // selection as it was.
    data->dataContainer.selectedGun = 1;
    upgrade->gameObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_FALSE(upgradeOffer->activeSelf());
    EXPECT_EQ(upgrade->GetPriceOfThis(GunsUpgrade::kScope), -1);
    // Enough for any of the tiers, so neither dialog may open: not the confirmation, and not the
    // one for missing coins either.
    PlayerPrefs::SetInt("coins", 1000);
    upgrade->BuyWithCoins();
    EXPECT_FALSE(confirm->activeSelf());
    EXPECT_FALSE(getItNow->activeSelf());
}

}  // namespace
