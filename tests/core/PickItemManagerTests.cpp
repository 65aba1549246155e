// The pickup collector: what a weapon or health pickup gathers and pauses, what the earned reward unlocks or
// refills, and the pickup's return 13 s after the reward.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "tests/core/GameplayTestKit.h"
#include "tests/core/MenuTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::Time;
using gameplaytest::ItemSetup;

// Holds the world, the advert double and the pause manager and player that Build makes. A test
// that loops over cases restarts the world and calls Build again, which replaces both pointers.
class PickItemTest : public ::testing::Test {
protected:
    engine::testing::World world;
    menutest::AdDouble ads;
    GamePlayManager* pause = nullptr;
    gameplaytest::KitPlayer player;

    // Links the pause manager to the player's collector before the first frame, so the components
    // start with the connection in place. An empty list gives a player without items, which is
    // enough for the health tests.
    void Build(std::initializer_list<ItemSetup> items) {
        pause = gameplaytest::PauseManager();
        player = gameplaytest::MakeKitPlayer(items);
        pause->pickItemManager = player.collector;
        world.StepFrames(1);
    }
    // The index is the item's place in the list given to Build and is not checked against the
    // size. Ask only for items that were set up with a gun.
    shooter_kit::Gun* GunOf(int index) {
        return player.inventory->items[static_cast<std::size_t>(index)]->GetComponent<shooter_kit::Gun>();
    }
    shooter_kit::MeleeWeapon* MeleeOf(int index) {
        return player.inventory->items[static_cast<std::size_t>(index)]->GetComponent<shooter_kit::MeleeWeapon>();
    }
};

TEST_F(PickItemTest, AWeaponPickupPausesOpensTheOfferAndGathersOnlyLockedItemsOfItsType) {
    struct Case {
        const char* name;
        ItemType pickup;
        std::initializer_list<ItemSetup> items;
        std::size_t guns, melee;
    };
    // As the cases show, the flags after the type are: has a gun, gun locked, has a melee weapon,
    // melee weapon locked. The katana rows have no gun, so their "gun locked" flag must not add to
    // the gun count.
    const Case cases[] = {
        {"every katana already unlocked", ItemType::Katana,
         {{ItemType::Katana, false, true, true, false}, {ItemType::Katana, false, true, true, false}}, 0, 0},
        {"one locked katana of two", ItemType::Katana,
         {{ItemType::Katana, false, true, true, true}, {ItemType::Katana, false, true, true, false}}, 0, 1},
        {"an item with a locked gun and a locked melee weapon", ItemType::UMP,
         {{ItemType::UMP, true, true, true, true}}, 1, 1},
        {"only items of other types", ItemType::P226,
         {{ItemType::UMP, true, true}, {ItemType::Katana, false, true, true, true}}, 0, 0},
        {"locked and unlocked guns of the type", ItemType::P226,
         {{ItemType::P226, true, true}, {ItemType::P226, true, false}, {ItemType::P226, true, true}}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Restart();
        Build(c.items);
        PickableItem* pickup = gameplaytest::Pickup(PickItemManager::kWeaponPickupTag, c.pickup);
        player.collector->Touch(pickup->gameObject());
        // The pause and the offer are expected in all the cases, even where nothing is gathered:
        // the pickup's tag opens the offer, not the number of locked weapons.
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(pause->rewardWeaponPopUp->activeSelf());
        EXPECT_EQ(pause->currentPickupPoint.get(), &pickup->gameObject());
        EXPECT_EQ(player.collector->pickItem.get(), pickup);
        EXPECT_EQ(player.collector->pickedWeapons.size(), c.guns);
        EXPECT_EQ(player.collector->pickedMeleeWeapons.size(), c.melee);
    }
}

TEST_F(PickItemTest, TheEarnedWeaponRewardUnlocksBothKindsAndThePickupComesBack13SecondsLater) {
    Build({{ItemType::UMP, true, true, true, true}, {ItemType::UMP, true, true}, {ItemType::Katana, true, true}});
    // The last two arguments end up in the unlocked guns: 30 as bulletsInStock and 120 as
    // totalBullets.
    PickableItem* pickup = gameplaytest::Pickup(PickItemManager::kWeaponPickupTag, ItemType::UMP, 30, 120);
    player.collector->Touch(pickup->gameObject());
    ads.SetVideoReady(true);
    // This only asks for the video. The unlocking checked below follows from Grant, which delivers
    // the reward.
    pause->UnlockWeaponOnAd();
    ASSERT_EQ(ads.videoRequests(), 1);
    EXPECT_EQ(ads.videoPlacement(), Zorvanta::Placeholders::GamePlay);
    EXPECT_EQ(ads.videoSubPlacement(), "GamePlay");
    ads.Grant();

    for (int i : {0, 1}) {
        EXPECT_TRUE(GunOf(i)->unlocked);
        EXPECT_EQ(GunOf(i)->totalBullets, 120);
        EXPECT_EQ(GunOf(i)->bulletsInStock, 30);
    }
    EXPECT_TRUE(MeleeOf(0)->unlocked);
    EXPECT_FALSE(GunOf(2)->unlocked) << "another type stays locked";
    EXPECT_EQ(player.switcher->currentItem, 10) << "the melee weapon of the first item is switched in last";
    EXPECT_TRUE(player.collector->pickedWeapons.empty());
    EXPECT_TRUE(player.collector->pickedMeleeWeapons.empty());
    EXPECT_FALSE(pause->rewardWeaponPopUp->activeSelf());
    EXPECT_FALSE(pickup->gameObject().activeSelf());
    EXPECT_FALSE(pickup->isActive);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // The two waits bracket the 13 s return: at 12.8 s the pickup is still off, and at 13.2 s it
    // is back.
    world.AdvanceSeconds(12.8f);
    EXPECT_FALSE(pickup->gameObject().activeSelf());
    world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(pickup->gameObject().activeSelf());
    EXPECT_TRUE(pickup->isActive);
}

TEST_F(PickItemTest, TheLastGatheredGunIsInHand) {
    Build({{ItemType::P226, true, true}, {ItemType::P226, true, true}});
    PickableItem* pickup = gameplaytest::Pickup(PickItemManager::kWeaponPickupTag, ItemType::P226);
    player.collector->Touch(pickup->gameObject());
    // Called directly, without the advert, since only the order of switching matters here.
    player.collector->UnlockWeapons();
    // The first item is number 10 in the reward test above, so 11 is the second one: of two
    // gathered guns, the later stays in hand.
    EXPECT_EQ(player.switcher->currentItem, 11);
}

// Hiding the pickup and bringing it back are separate steps. With nothing gathered the reward
// still closes the offer, restarts time and hides the pickup, but isActive stays true and no
// return is scheduled. The 20 s wait is well past the usual 13 s.
TEST_F(PickItemTest, ARewardForAPickupWithNothingLockedHidesItForGoodAndLetsPlayGoOn) {
    Build({{ItemType::Katana, false, true, true, false}});
    PickableItem* pickup = gameplaytest::Pickup(PickItemManager::kWeaponPickupTag, ItemType::Katana);
    player.collector->Touch(pickup->gameObject());
    ads.SetVideoReady(true);
    pause->UnlockWeaponOnAd();
    ads.Grant();
    EXPECT_FALSE(pause->rewardWeaponPopUp->activeSelf());
    EXPECT_FALSE(pickup->gameObject().activeSelf());
    EXPECT_TRUE(pickup->isActive) << "no unlock step ran";
    EXPECT_EQ(Time::timeScale(), 1.0f);
    world.AdvanceSeconds(20.0f);
    EXPECT_FALSE(pickup->gameObject().activeSelf());
}

TEST_F(PickItemTest, AVideoThatFailsToPlayKeepsTheOfferOpenAndThePauseOn) {
    Build({{ItemType::UMP, true, true}});
    PickableItem* pickup = gameplaytest::Pickup(PickItemManager::kWeaponPickupTag, ItemType::UMP);
    player.collector->Touch(pickup->gameObject());
    ads.SetVideoReady(true);
    // The video counts as ready, so the request goes out and the failure comes only when it should
    // play.
    ads.FailNextShow();
    pause->UnlockWeaponOnAd();
    // Frames still step while the time scale is 0, which gives a late callback the chance to close
    // the offer wrongly.
    world.StepFrames(3);
    EXPECT_TRUE(pause->rewardWeaponPopUp->activeSelf());
    EXPECT_TRUE(pickup->gameObject().activeSelf());
    EXPECT_FALSE(GunOf(0)->unlocked);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(PickItemTest, AHealthPickupOffersARefillOnlyBelowFullHealth) {
    struct Case {
        float health;
        bool offered;
    };
    // 99.5 and 100 sit on the two sides of the limit: half a point missing is enough for an offer,
    // full health is not.
    for (const Case c : {Case{40.0f, true}, Case{99.5f, true}, Case{100.0f, false}}) {
        SCOPED_TRACE(c.health);
        // The case before the last leaves time stopped, while the last expects a scale of 1, so
        // the cases depend on this restart.
        world.Restart();
        Build({});
        player.health->health = c.health;
        PickableItem* pickup = gameplaytest::Pickup(PickItemManager::kHealthPickupTag, ItemType::Health);
        player.collector->Touch(pickup->gameObject());
        EXPECT_EQ(pause->rewardHealthPopUp->activeSelf(), c.offered);
        EXPECT_EQ(Time::timeScale(), c.offered ? 0.0f : 1.0f);
        // The pickup is remembered even when full health means no offer.
        EXPECT_EQ(player.collector->pickItem.get(), pickup);
    }
}

TEST_F(PickItemTest, TheEarnedHealthRewardRefillsAndThePickupReturns) {
    Build({});
    player.health->health = 10.0f;
    PickableItem* pickup = gameplaytest::Pickup(PickItemManager::kHealthPickupTag, ItemType::Health);
    player.collector->Touch(pickup->gameObject());
    ads.SetVideoReady(true);
    pause->AdHealthOnAd();
    ads.Grant();
    EXPECT_EQ(player.health->health, 100.0f);
    EXPECT_FALSE(pause->rewardHealthPopUp->activeSelf());
    EXPECT_FALSE(pickup->gameObject().activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    world.AdvanceSeconds(13.2f);
    EXPECT_TRUE(pickup->gameObject().activeSelf());
}

TEST_F(PickItemTest, AnUntaggedObjectIsNoPickup) {
    Build({{ItemType::UMP, true, true}});
    // The type matches a locked gun, so the tag alone makes the difference here.
    PickableItem* other = gameplaytest::Pickup("Untagged", ItemType::UMP);
    player.collector->Touch(other->gameObject());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(pause->rewardWeaponPopUp->activeSelf());
    EXPECT_FALSE(player.collector->pickItem);
}

TEST_F(PickItemTest, WalkingIntoAPickupTriggerOpensTheOffer) {
    Build({{ItemType::UMP, true, true}});
    player.collector->gameObject().AddComponent<engine::CharacterController>();
    PickableItem* pickup = gameplaytest::Pickup(PickItemManager::kWeaponPickupTag, ItemType::UMP);
    pickup->transform().SetPosition({0, 1, 3});
    // As a trigger the box lets the character controller walk into it instead of stopping it at
    // the surface.
    pickup->gameObject().AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    world.StepFrames(2);
    auto* mover = player.collector->gameObject().GetComponent<engine::CharacterController>();
    player.collector->transform().SetPosition({0, 1, 0});
    // At 0.2 units a turn, 30 turns cover 6 units, enough to pass a pickup 3 units ahead. The loop
    // ends once the offer opens, as the game is paused from then on.
    for (int i = 0; i < 30 && !pause->rewardWeaponPopUp->activeSelf(); ++i) {
        mover->Move({0, 0, 0.2f});
        world.StepFrames(1);
    }
    EXPECT_TRUE(pause->rewardWeaponPopUp->activeSelf());
    EXPECT_EQ(player.collector->pickedWeapons.size(), 1u);
}

}  // namespace
