// Masks and skins on the preview and the playing hero, the preview's poses and hand, the guided buttons and
// the scene hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "hero/CharacterInventory.h"
#include "hero/PlayerManager.h"
#include "hero/RangedWeapon.h"
#include "shop/ChangeIKBasedOnEquippedWeapon.h"
#include "shop/EventBasedShopButton.h"
#include "shop/PurchaseSuccessfulPopup.h"
#include "shop/UpdateGameplayEventOnShopEnabled.h"
#include "tests/engine/testing/World.h"
#include "tests/shop/ShopRig.h"

namespace {

using namespace shoptest;
using Cat = ShopItemMainCategory;

// The city with its playing hero (the gameplay updater with his own face props) and the shop.
class CityShopTest : public ::testing::Test {
protected:
    // The hero is built inactive so that his components do not wake before the face props and the
    // updater link are in place. Activating him and stepping a frame then starts them with
    // everything set. The shop is made first, and the hero finds its material setter when he
    // starts.
    void SetUp() override {
        engine::SceneManager::RegisterScene("OpenWorld 1", [] {});
        world.LoadScene("OpenWorld 1");
        rig = MakeShop();
        world.StepFrames(1);
        engine::GameObject* hero = engine::GameObject::Create("Hero");
        hero->SetActive(false);
        heroUpdater = hero->AddComponent<MaskAndSkinUpdater>();
        heroUpdater->faceProps = Props(hero->transform());
        hero->AddComponent<PlayerManager>()->maskAndMatUpdater = heroUpdater;
        hero->SetActive(true);
        world.StepFrames(1);
    }
    // Works for either hero: the mask's position is the index into that updater's own face props.
    bool Shown(MaskAndSkinUpdater& u, int mask) { return u.faceProps[mask]->gameObject().activeSelf(); }

    engine::testing::World world;
    Rig rig;
    MaskAndSkinUpdater* heroUpdater = nullptr;
};

// Selecting without buying may touch only the preview's updater. BACK must then take the mask off
// again, or the preview would go on showing something the player does not own.
TEST_F(CityShopTest, AnUnboughtMaskShowsOnThePreviewOnly) {
    rig.shop->OpenShop();
    rig.Select(Cat::MASK, 1);
    EXPECT_TRUE(Shown(*rig.updater, 1));
    EXPECT_FALSE(Shown(*heroUpdater, 1));
    rig.shop->ShopButtonClicked(ShopButtonType::BACK);
    EXPECT_FALSE(Shown(*rig.updater, 1));
}

// The check after CONTINUE matters as much as the one after UNEQUIP: closing puts the equipped
// look back on, and a leftover mask id would bring the mask back. The id must therefore be empty,
// not merely the prop hidden.
TEST_F(CityShopTest, ABoughtMaskShowsOnBothHeroesAndUnequippingHidesIt) {
    SetCoins(2000);
    rig.shop->OpenShop();
    rig.Buy(Cat::MASK, 0);
    EXPECT_TRUE(Shown(*rig.updater, 0));
    EXPECT_TRUE(Shown(*heroUpdater, 0));
    rig.shop->ShopButtonClicked(ShopButtonType::UNEQUIP);
    EXPECT_FALSE(Shown(*heroUpdater, 0));
    rig.shop->ShopButtonClicked(ShopButtonType::CONTINUE);
    EXPECT_FALSE(Shown(*heroUpdater, 0));
    EXPECT_TRUE(heroUpdater->equippedMaskID.empty());
}

// Both heroes go through one setter, so looking at the body material covers them both. A skin that
// is only selected changes that material too, and closing the shop has to put the default back.
// After a purchase the same close must leave skin_1 in place.
TEST_F(CityShopTest, APreviewedSkinIsUndoneOnCloseAndAnEquippedOneStays) {
    EXPECT_EQ(heroUpdater->materialUpdater.get(), rig.materials) << "the playing hero shares the shop's setter";
    rig.shop->OpenShop();
    rig.Select(Cat::SKIN, 1);
    EXPECT_EQ(rig.body->mainTexture(), "skin_1");
    rig.shop->ShopButtonClicked(ShopButtonType::CONTINUE);
    EXPECT_EQ(rig.body->mainTexture(), "skin_default");

    SetCoins(3000);
    rig.shop->OpenShop();
    rig.Buy(Cat::SKIN, 1);
    rig.shop->ShopButtonClicked(ShopButtonType::CONTINUE);
    EXPECT_EQ(rig.body->mainTexture(), "skin_1");
    // The emission map has to change along with the main texture, or the glow of the former skin
    // would show through the new one.
    EXPECT_EQ(rig.body->GetTexture("_EmissionMap"), "skin_1");
}

// The equipped skin is remembered in three places: each hero's updater and the shared setter. All
// must return to -1, which stands for no skin, or a later refresh could put the old one back on.
TEST_F(CityShopTest, UnequippingASkinGivesTheDefaultOnBothHeroesAtOnce) {
    SetCoins(3000);
    rig.Buy(Cat::SKIN, 0);
    EXPECT_EQ(rig.body->mainTexture(), "skin_0");
    rig.shop->ShopButtonClicked(ShopButtonType::UNEQUIP);
    EXPECT_EQ(rig.body->mainTexture(), "skin_default");
    EXPECT_EQ(heroUpdater->equippedSkinID, -1);
    EXPECT_EQ(rig.updater->equippedSkinID, -1);
    EXPECT_EQ(rig.materials->equippedSkinIndex, -1);
}

// Three kinds of bad input: an index past the end, a negative one, and ids from saved items. SKX
// has no digit and is skipped, so the body texture stays empty. B9 does parse, to 9, but there is
// no such bike colour.
TEST_F(CityShopTest, AnIdBreakingTheIndexRulesAppliesNothing) {
    rig.materials->UpdateMaterialByIndex(2, true);  // past matData
    rig.materials->UpdateBikeMaterialByIndex(-1, true);
    EXPECT_EQ(rig.materials->equippedSkinIndex, -1);
    EXPECT_EQ(rig.materials->equippedBikeSkinIndex, -1);
    ShopEquippedMasksAndSkins skin{Cat::SKIN, ShopItem{}};
    skin.shopItem->id = "SKX";
    ShopEquippedMasksAndSkins bike{Cat::VEHICLES, ShopItem{}};
    bike.shopItem->id = "B9";
    // Taken before the call, since the point is that the colour does not change.
    const engine::Color bikeBefore = rig.bike->color();
    rig.updater->InitMasksAndSkins({skin, bike});
    EXPECT_EQ(rig.body->mainTexture(), "");
    EXPECT_EQ(rig.materials->equippedBikeSkinIndex, 9) << "remembered, but no colour was set";
    EXPECT_EQ(rig.bike->color(), bikeBefore);
}

// The pause comes from the hook component and not from the shop screen alone, so the hook is added
// and given a frame to start before the shop opens.
TEST_F(CityShopTest, OpeningPausesTheCityAndClosingResumesIt) {
    engine::GameObject* ui = engine::GameObject::Create("Hooks");
    ui->AddComponent<UpdateGameplayEventOnShopEnabled>();
    world.StepFrames(1);
    rig.shop->OpenShop();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    rig.shop->ShopButtonClicked(ShopButtonType::BACK);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The parameter names are checked first because a pose set under a name the controller lacks would
// go unnoticed. The rows then alternate, so RifleEquipped has to be switched off again after RIFLE
// and after SMG, not just switched on.
TEST_F(CityShopTest, ThePreviewPosePerCategory) {
    auto* animator = engine::GameObject::Create("PreviewBody")->AddComponent<engine::Animator>("animators/shop_preview");
    rig.shop->shopUI.robotAnimator = animator;
    for (const char* p : {"RifleEquipped", "Rifle", "Melee", "Pistol", "FaceProps", "Skin"})
        EXPECT_TRUE(animator->HasParameter(p)) << p;
    struct Case {
        Cat category;
        bool rifleEquipped;
    };
    for (const Case& c : {Case{Cat::RIFLE, true}, Case{Cat::PISTOL, false}, Case{Cat::SMG, true},
                          Case{Cat::MASK, false}, Case{Cat::VEHICLES, false}}) {
        rig.shop->MainToggleClicked(c.category, true);
        EXPECT_EQ(animator->GetBool("RifleEquipped"), c.rifleEquipped) << CategoryName(c.category);
    }
}

// Runs on a bare animator without a controller, and OnAnimatorIK is called by hand in place of the
// animation pass. Each event only changes what the next call applies, so the call has to follow
// every event before a weight is read.
TEST_F(CityShopTest, TheLeftHandFollowsRangedWeaponsAndLetsGoForMelee) {
    engine::GameObject* body = engine::GameObject::Create("PreviewBody");
    auto* animator = body->AddComponent<engine::Animator>();
    auto* ik = body->AddComponent<ChangeIKBasedOnEquippedWeapon>();
    world.StepFrames(1);
    engine::GameObject* gunGo = engine::GameObject::Create("Gun");
    auto* gun = gunGo->AddComponent<QRV::RangedWeapon>();
    gun->useIKOnIdle = true;
    // The grip is a child of the gun but is placed in world space, and that world position is what
    // the hand must reach.
    gun->leftHandIK = &engine::GameObject::Create("Grip", &gunGo->transform())->transform();
    gun->leftHandIK->SetPosition({1, 2, 3});
    auto* bat = engine::GameObject::Create("Bat")->AddComponent<QRV::Weapon>();
    bat->weaponType = QRV::WeaponType::MeleeWeapon;

    QRV::CharacterInventory::shopWeaponEquippedEvent.Raise(gun);
    ik->OnAnimatorIK(0);
    EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), engine::Vector3(1, 2, 3));
    QRV::CharacterInventory::shopWeaponEquippedEvent.Raise(bat);
    ik->OnAnimatorIK(0);
    EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f);
    // The weight was 0 after the bat, so reading 1 here shows that choosing a ranged category is
    // enough to bring the hand back.
    rig.Select(Cat::RIFLE, 0);  // the ranged category comes before its weapon
    ik->OnAnimatorIK(0);
    EXPECT_EQ(animator->GetIKRotationWeight(engine::AvatarIKGoal::LeftHand), 1.0f);
}

// The rifle costs 5000, taking 20000 to 15000, and the second BUY must leave that sum alone. BACK
// is locked from the purchase on, so the player cannot leave before the popup.
TEST_F(CityShopTest, AGuidedBuyChargesOnceAndShowsItsPopupOnceFiveRealSecondsLater) {
    engine::GameObject* popup = engine::GameObject::Create("Popup");
    popup->SetActive(false);
    rig.shop->shopUI.purchaseSuccessfulPopup = popup;
    SetCoins(20000);
    rig.shop->OpenShop();
    auto& back = *rig.shop->shopUI.backButton;
    rig.shop->EventBasedBtnClicked(ShopEventBtnType::MAIN, 0);
    rig.shop->EventBasedBtnClicked(ShopEventBtnType::SUBCATEGORY, 0);
    rig.shop->EventBasedBtnClicked(ShopEventBtnType::BUY, 0);
    EXPECT_EQ(Coins(), 15000);
    EXPECT_FALSE(back.interactable());
    rig.shop->EventBasedBtnClicked(ShopEventBtnType::BUY, 0);
    EXPECT_EQ(Coins(), 15000) << "an item already bought costs nothing";
    // 4.8 seconds is just short of the delay, and the further 0.4 makes 5.2, just past it.
    world.AdvanceSeconds(4.8f);
    EXPECT_FALSE(popup->activeSelf());
    world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_TRUE(HelperFunctionsTQ::isPurchasePopupShown());

    // Shown once: a later guided purchase leaves BACK usable.
    popup->SetActive(false);
    // Unlocked by hand, so that a second lock by the next purchase would be noticed.
    back.SetInteractable(true);
    rig.Select(Cat::SHOTGUN, 0);
    rig.shop->EventBasedBtnClicked(ShopEventBtnType::BUY, 0);
    // The shotgun costs 2000, so 15000 becomes 13000: the purchase itself still works when the
    // popup is not due.
    EXPECT_EQ(Coins(), 13000);
    EXPECT_TRUE(back.interactable());
    world.AdvanceSeconds(6.0f);
    EXPECT_FALSE(popup->activeSelf());
    // Too few coins: nothing bought and BACK stays usable.
    SetCoins(10);
    rig.Select(Cat::RIFLE, 0);
    // Marked as not bought again, so that the refusal comes from the 10 coins and not from the
    // rifle being owned already.
    rig.Item(Cat::RIFLE, 0).isBought = false;
    rig.shop->EventBasedBtnClicked(ShopEventBtnType::BUY, 0);
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(back.interactable());
}

// The two buttons made while the key is unset raise the coins from 100 to 40100 between them. Once
// the key is stored as 1 a further button adds nothing, and neither does one whose key is empty.
TEST_F(CityShopTest, AGuidedButtonGrantsTheLessonCoinsOnlyWhileTheLessonIsOpen) {
    // The frame at the end lets the button start, which is when the coins are given; no click is
    // needed.
    auto guided = [&](const std::string& key) {
        engine::GameObject* go = engine::GameObject::Create("Guided");
        go->AddComponent<engine::ui::Button>();
        go->AddComponent<EventBasedShopButton>()->lessonCompleteKey = key;
        world.StepFrames(1);
    };
    SetCoins(100);
    guided("ShopLessonDone");
    guided("ShopLessonDone");
    EXPECT_EQ(Coins(), 40100);
    engine::PlayerPrefs::SetInt("ShopLessonDone", 1);
    guided("ShopLessonDone");
    guided("");
    EXPECT_EQ(Coins(), 40100);
}

// Raises the static event directly, so no button object has to exist. The subscription must see
// one true and one false, which rules out a screen that announces itself twice.
TEST_F(CityShopTest, TheGuidedOpenAndContinueDriveTheScreen) {
    std::vector<bool> enabled;
    auto sub = TaviroShop::shopEnabledEvent.Subscribe([&](bool on) { enabled.push_back(on); });
    EventBasedShopButton::btnClickedEvent.Raise(ShopEventBtnType::OPEN, 0);
    EXPECT_TRUE(rig.screen->activeSelf());
    EventBasedShopButton::btnClickedEvent.Raise(ShopEventBtnType::CONTINUE, 3);
    EXPECT_FALSE(rig.screen->activeSelf());
    EXPECT_EQ(enabled, (std::vector<bool>{true, false}));
}

}  // namespace
