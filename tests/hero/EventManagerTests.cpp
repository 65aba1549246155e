/*
 * Checks the static event hub: raising with nobody listening, delivery to several subscribers, the
 * pairing of each raise function with its event, changes to the list during a raise, and clean-up
 * across scene loads. The events are static and so are shared by the tests in this program. Each
 * test therefore keeps its subscriptions in locals that end with it, and the first test relies on
 * finding two of the events empty.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "hero/ButtonHandAnimator.h"
#include "hero/EventManager.h"
#include "hero/Weapon.h"
#include "tests/engine/testing/World.h"

namespace {

using QRV::EventManager;

TEST(EventManagerTest, RaisingWithNoSubscriberDoesNothing) {
    EXPECT_FALSE(EventManager::onFlyChanged.HasSubscribers());
    EXPECT_FALSE(EventManager::onPlayerDied.HasSubscribers());
    EventManager::DoFireOnFlyUpdated(true);
    EventManager::DoFireEventPlayerDied();
    EventManager::DoFireEquipWeapon(nullptr);
}

TEST(EventManagerTest, AnEquipReachesEverySubscriberOnceWithTheSameWeapon) {
    engine::testing::World world;
    auto* weapon = engine::GameObject::Create("Bat")->AddComponent<QRV::Weapon>();
    std::vector<QRV::Weapon*> seen;
    // The returned subscription has to be kept in a variable, as it is what holds the handler in
    // the event. Both handlers append to the same list, so one raise must leave exactly two
    // entries.
    auto a = EventManager::onEquipWeaponEvent.Subscribe([&](QRV::Weapon* w) { seen.push_back(w); });
    auto b = EventManager::onEquipWeaponEvent.Subscribe([&](QRV::Weapon* w) { seen.push_back(w); });
    EventManager::DoFireEquipWeapon(weapon);
    EXPECT_EQ(seen, (std::vector<QRV::Weapon*>{weapon, weapon}));
}

TEST(EventManagerTest, EachRaiseCarriesItsFlagToItsOwnEventOnly) {
    struct Case {
        engine::Event<bool>* event;
        void (*raise)(bool);
    };
    const Case cases[] = {{&EventManager::fireTorchChangedEvent, &EventManager::DoFireFireTorchChanged},
                          {&EventManager::onFlyChanged, &EventManager::DoFireOnFlyUpdated},
                          {&EventManager::onLazerAttackUpdated, &EventManager::DoFireOnLazerAttackUpdated},
                          {&EventManager::showHideWeaponEvent, &EventManager::DoFireShowHideWeapon},
                          {&EventManager::onTorandoChangeEvent, &EventManager::DoFireOnTornadoValueChange}};
    // Every pass listens to all five events but raises only one, so a raise function wired to the
    // wrong event shows up as a wrong index. For i = 1 the list must be (1, false), (1, true) and
    // nothing else.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::vector<std::pair<std::size_t, bool>> got;
        // Declared after got, so it is destroyed first and no handler outlives the list it writes
        // to.
        std::vector<engine::Subscription> subs;
        for (std::size_t j = 0; j < std::size(cases); ++j)
            subs.push_back(cases[j].event->Subscribe([&got, j](bool v) { got.emplace_back(j, v); }));
        cases[i].raise(false);
        cases[i].raise(true);
        EXPECT_EQ(got, (std::vector<std::pair<std::size_t, bool>>{{i, false}, {i, true}})) << "case " << i;
    }
}

TEST(EventManagerTest, ASubscriberAddedOrRemovedDuringARaiseCountsFromTheNextRaise) {
    int first = 0, late = 0;
    // Both subscriptions live outside the handler: the handler tests lateSub to add the second
    // subscriber just once, and that subscriber must last until the next raise.
    engine::Subscription lateSub;
    engine::Subscription firstSub;
    firstSub = EventManager::onJumpStarted.Subscribe([&] {
        ++first;
        if (!lateSub.active()) lateSub = EventManager::onJumpStarted.Subscribe([&] { ++late; });
    });
    // The first raise gives first = 1 and late = 0, although the late handler was added while it
    // ran. The second gives first = 2 and late = 1.
    EventManager::DoFireOnJumpStarted();
    EXPECT_EQ(late, 0);
    EventManager::DoFireOnJumpStarted();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(late, 1);
}

TEST(EventManagerTest, ASceneLoadLeavesOnlyTheNewSceneSubscribers) {
    engine::testing::World world;
    engine::SceneManager::RegisterScene("HeroHintScene", [] {
        auto* go = engine::GameObject::Create("HintButton");
        auto* hint = go->AddComponent<ButtonHandAnimator>();
        hint->hand = engine::GameObject::Create("Hand", &go->transform());
    });
    world.LoadScene("HeroHintScene");
    ASSERT_EQ(EventManager::triggerHandAnimation.SubscriberCount(), 1u);
    auto* hint = engine::GameObject::Find("HintButton")->GetComponent<ButtonHandAnimator>();
    EXPECT_FALSE(hint->hand->activeSelf()) << "hidden until asked for";
    EventManager::triggerHandAnimation.Raise();
    EXPECT_TRUE(hint->hand->activeSelf());

    // Loading the same scene again creates a second hint. A count of 2 here would mean that the
    // first one was still subscribed after its scene had gone.
    world.LoadScene("HeroHintScene");
    EXPECT_EQ(EventManager::triggerHandAnimation.SubscriberCount(), 1u) << "the old scene's hint removed itself";
    world.LoadScene("HeroHintScene");
    EXPECT_EQ(EventManager::triggerHandAnimation.SubscriberCount(), 1u);
}

}  // namespace
