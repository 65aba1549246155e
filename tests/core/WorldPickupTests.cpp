// Coin, money and health pickups, the floating-text trigger and the coin drop of fallen gang members, on the
// small city fixture (global and scene managers, HUD).
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/HumanoidAi.h"
#include "city/TrafficCarHealth.h"
#include "core/CreateTextPopupOnTrigger.h"
#include "core/HealthRefiller.h"
#include "core/PickupScript.h"
#include "core/PickupsSpawnerScript.h"
#include "core/SpawnPickupsOnDeath.h"
#include "core/TQ_PickupItem.h"
#include "core/TextPopup.h"
#include "core/TextPopupController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/SphereCollider.h"
#include "hero/PlayerHealth.h"
#include "hero/PlayerManager.h"
#include "platform/shooterkit/ResetOnDeath.h"
#include "tests/core/CityFixture.h"
#include "tests/core/MenuTestKit.h"

namespace {

using city_test::CityTest;
using engine::GameObject;
using engine::Ref;

// Tests call OnTriggerEnter themselves instead of moving colliders into one another, so a touch
// happens at an exact point between two frames. What the pickup does on the spot and what it does
// later can then be told apart by when the test steps the world.
class PickupTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        Open(CurrentMode::OPENWORLD);
        // Balances below are compared with exact sums, so they must start from zero. Tests that
        // run several rounds write this key again, because coins from one round would otherwise
        // count in the next.
        engine::PlayerPrefs::SetInt("CurrentCoins", 0);
    }
    // A collider on an object of that tag, as the engine hands it to a trigger.
    static engine::Collider& Toucher(const std::string& tag, const std::string& name = "Walker") {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        return *go->AddComponent<engine::SphereCollider>();
    }
    // Puts a T on its own object. The position is set before the component is added, so the
    // component finds the object already in place.
    template <class T>
    static T* Pickup(const engine::Vector3& at = {}) {
        GameObject* go = GameObject::Create("Pickup");
        go->transform().SetPosition(at);
        return go->AddComponent<T>();
    }
    // The scene manager credits a touched coin after its floating text's time.
    void Settle() { world.AdvanceSeconds(4.5f); }

    // A current player for the refiller: the player manager points at `player`.
    GameObject* CurrentPlayer() {
        GameObject* managerGo = GameObject::Create("PlayerManager");
        auto* manager = managerGo->AddComponent<PlayerManager>();
        // This object gets no tag and no collider here. The touch comes from a separate Toucher,
        // so a refiller can reach the health on this player through the manager's currentPlayer
        // but not through the collider it was handed.
        GameObject* player = GameObject::Create("Player");
        manager->currentPlayer = &player->transform();
        world.StepFrames(1);
        return player;
    }
};

// Puts the four triggers through the same touches: first with wrong tags, after which nothing may
// have changed, then with the right one. The second half shows that the first did not pass merely
// because the wiring was broken.
TEST_F(PickupTest, OnlyAPlayerTaggedColliderTriggersAnyOfThePickups) {
    GameObject* player = CurrentPlayer();
    auto* health = player->AddComponent<PlayerHealth>();
    health->totalHealth = 100.0f;
    health->currentHealth = 10.0f;
    auto* popups = menutest::Wired<TextPopupController>("Popups", [](TextPopupController& c) {
        c.parentObject = &menutest::UiObject("Labels")->transform();
        // Builds the least a label needs, a Text child and a TextPopup on the root. The TextPopup
        // is also what labels() counts under the parent object.
        c.labelTemplate = engine::Prefab{"Label", [](GameObject& root) {
                                             menutest::TextObject("Text", &root.transform());
                                             root.AddComponent<TextPopup>();
                                         }};
    });
    auto* coin = Pickup<PickupScript>();
    auto* bag = Pickup<TQ_PickupItem>();
    bag->m_pickupType = PickupType::MONEY;
    auto* refiller = Pickup<HealthRefiller>();
    auto* text = Pickup<CreateTextPopupOnTrigger>();
    world.StepFrames(1);
    // The raw pointers must not be used once a pickup is destroyed. A Ref turns false at that
    // point, so it can be asked after the frame that removes the object.
    const Ref<PickupScript> coinRef(coin);
    const Ref<TQ_PickupItem> bagRef(bag);
    const Ref<HealthRefiller> refillerRef(refiller);
    const auto labels = [&] { return popups->parentObject->GetComponentsInChildren<TextPopup>().size(); };

    // The lower-case "player" is here to show that the tag comparison respects case.
    for (const char* tag : {"Untagged", "NPC", "player", "MainCamera"}) {
        SCOPED_TRACE(tag);
        engine::Collider& other = Toucher(tag);
        coin->OnTriggerEnter(other);
        bag->OnTriggerEnter(other);
        refiller->OnTriggerEnter(other);
        text->OnTriggerEnter(other);
    }
    // Coin money arrives late, so the balance is read after the full wait. Checked at once, a
    // wrongly accepted touch would still show zero.
    Settle();
    EXPECT_TRUE(coinRef && bagRef && refillerRef) << "every pickup stays";
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(health->currentHealth, 10.0f);
    EXPECT_EQ(labels(), 0u);

    engine::Collider& hero = Toucher("Player");
    coin->OnTriggerEnter(hero);
    bag->OnTriggerEnter(hero);
    refiller->OnTriggerEnter(hero);
    text->OnTriggerEnter(hero);
    world.StepFrames(1);
    // The coin object is gone here although its money has not been paid yet. The payment must
    // therefore not depend on the coin still existing.
    EXPECT_FALSE(coinRef || bagRef || refillerRef) << "each pickup is gone at once";
    ASSERT_EQ(labels(), 2u) << "the coin's \"+\" text and the trigger's own";
    Settle();
    // The bag gives a fixed 500 and the coin draws from its default amounts, so the total lies
    // between 600 and 800.
    EXPECT_GE(Coins(), 500 + 100);
    EXPECT_LE(Coins(), 500 + 300);
    EXPECT_EQ(health->currentHealth, HealthRefiller::kRefilledHealth);
}

// Touches one new coin per seed and collects what each paid. Two things are checked over the whole
// list: that the amounts are allowed ones, and that they are not all the same.
TEST_F(PickupTest, ACoinPaysOneOfItsAmountsThroughTheSceneManagerAfterItsText) {
    std::vector<int> seen;
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        // A fixed seed per round makes the draws repeatable, so the check for different amounts
        // gives the same result on each run.
        engine::Random::InitState(seed);
        engine::PlayerPrefs::SetInt("CurrentCoins", 0);
        auto* coin = Pickup<PickupScript>({3, 0, 4});
        coin->coinsReward = {100, 150, 200, 250, 300};
        world.StepFrames(1);
        coin->OnTriggerEnter(Toucher("Player"));
        world.AdvanceSeconds(1.0f);
        EXPECT_EQ(Coins(), 0) << "not before the floating text has shown";
        // With the second already passed this makes 5.5 s since the touch, beyond the time the
        // floating text takes.
        Settle();
        seen.push_back(Coins());
    }
    // Multiples of 50 from 100 to 300 are exactly the five amounts put in the list, so 125 or 350
    // would fail.
    for (int amount : seen) EXPECT_TRUE(amount % 50 == 0 && amount >= 100 && amount <= 300) << amount;
    EXPECT_GT(std::set<int>(seen.begin(), seen.end()).size(), 1u) << "the amount is drawn, not fixed";
}

TEST_F(PickupTest, TwoPlayerCollidersEnteringInOneFramePayAndHealOnce) {
    GameObject* player = CurrentPlayer();
    auto* health = player->AddComponent<PlayerHealth>();
    auto* coin = Pickup<PickupScript>();
    // A single amount takes chance out of the draw, so the total can be checked exactly.
    coin->coinsReward = {200};
    auto* bag = Pickup<TQ_PickupItem>();
    bag->m_pickupType = PickupType::MONEY;
    auto* refiller = Pickup<HealthRefiller>();
    world.StepFrames(1);
    engine::Collider& body = Toucher("Player", "Body");
    engine::Collider& feet = Toucher("Player", "Feet");
    // No frame passes between the two colliders, so the pickups are handed the second one before
    // the world has stepped. Removal at the end of a frame would come too late to stop a second
    // payment; the pickup has to remember the first touch itself.
    for (engine::Collider* c : {&body, &feet}) {
        coin->OnTriggerEnter(*c);
        bag->OnTriggerEnter(*c);
        refiller->OnTriggerEnter(*c);
    }
    health->currentHealth = 5.0f;  // a second heal would show here
    world.StepFrames(1);
    Settle();
    // The right total is 700. A coin paid twice would give 900, a bag paid twice 1200.
    EXPECT_EQ(Coins(), 200 + 500);
    EXPECT_EQ(health->currentHealth, 5.0f);
}

// The type decides the payment but not the removal: HEALTH and NONE pay nothing, yet the item
// disappears just as MONEY does.
TEST_F(PickupTest, AFixedPickupPaysFiveHundredOnlyAsMoneyAndAlwaysGoes) {
    struct Case {
        PickupType type;
        int coins;
    };
    for (const Case& c : {Case{PickupType::MONEY, 500}, Case{PickupType::HEALTH, 0}, Case{PickupType::NONE, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::PlayerPrefs::SetInt("CurrentCoins", 0);
        auto* item = Pickup<TQ_PickupItem>();
        item->m_pickupType = c.type;
        const Ref<TQ_PickupItem> ref(item);
        world.StepFrames(1);
        item->OnTriggerEnter(Toucher("Player"));
        // One frame is enough here, unlike for the coin, because this pickup pays without going
        // through the floating text.
        world.StepFrames(1);
        EXPECT_FALSE(ref);
        EXPECT_EQ(Coins(), c.coins) << "straight to the balance, no wait";
    }
}

TEST_F(PickupTest, TheRefillerHealsTheKitCharacterOrSetsPlayerHealthOrStays) {
    enum class Carries { Kit, KitAndPlayerHealth, PlayerHealthOnly, Neither, NoCurrentPlayer };
    struct Case {
        const char* name;
        Carries carries;
        bool kitHealed;
        float playerHealth;  // after the touch; it starts at 30 of a maximum of 100
        bool stays;
    };
    // The rows give the order of choice: the kit's health comes first, PlayerHealth is used when
    // there is no kit character, and with neither the refiller is not used up. The second row has
    // both, and its PlayerHealth must stay at 30. In rows without a PlayerHealth that column is
    // not checked.
    const Case cases[] = {
        {"kit character", Carries::Kit, true, 30.0f, false},
        {"kit character with a PlayerHealth too", Carries::KitAndPlayerHealth, true, 30.0f, false},
        {"PlayerHealth, above its maximum", Carries::PlayerHealthOnly, false, 2000.0f, false},
        {"neither", Carries::Neither, false, 30.0f, true},
        {"no current player", Carries::NoCurrentPlayer, false, 30.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* player = CurrentPlayer();
        shooter_kit::Health* kitHealth = nullptr;
        PlayerHealth* health = nullptr;
        if (c.carries == Carries::Kit || c.carries == Carries::KitAndPlayerHealth) {
            kitHealth = player->AddComponent<shooter_kit::Health>();
            player->AddComponent<shooter_kit::ResetOnDeath>();
            kitHealth->health = 40.0f;
        }
        // This also covers NoCurrentPlayer. That player does carry a PlayerHealth at 30, so the
        // case shows that it is left alone once the manager no longer points at it.
        if (c.carries != Carries::Kit && c.carries != Carries::Neither) {
            health = player->AddComponent<PlayerHealth>();
            health->totalHealth = 100.0f;
            health->currentHealth = 30.0f;
        }
        // Done after CurrentPlayer() has wired the manager, so just the link is missing while the
        // player object still exists.
        if (c.carries == Carries::NoCurrentPlayer) PlayerManager::instance->currentPlayer = nullptr;
        auto* refiller = Pickup<HealthRefiller>();
        const Ref<HealthRefiller> ref(refiller);
        world.StepFrames(1);
        refiller->OnTriggerEnter(Toucher("Player"));
        world.StepFrames(1);
        EXPECT_EQ(static_cast<bool>(ref), c.stays);
        if (kitHealth) {
            // The kit heals from 40 up to its own maximum, whereas the PlayerHealth row ends at
            // 2000 with a maximum of 100, so that value is set without clamping.
            EXPECT_EQ(kitHealth->health, c.kitHealed ? kitHealth->MaxHealth() : 40.0f);
        }
        if (health) {
            EXPECT_EQ(health->currentHealth, c.playerHealth);
        }
    }
}

TEST_F(PickupTest, AnEmptyCoinListPaysNothingLogsOnceAndStays) {
    auto* coin = Pickup<PickupScript>();
    coin->coinsReward.clear();
    const Ref<PickupScript> ref(coin);
    world.StepFrames(1);
    coin->OnTriggerEnter(Toucher("Player"));
    // The coin stays after a failed touch and can be touched again. This second touch is what puts
    // the single log line to the test.
    coin->OnTriggerEnter(Toucher("Player"));
    Settle();
    EXPECT_TRUE(ref);
    EXPECT_EQ(Coins(), 0);
    int lines = 0;
    for (const auto& line : engine::Debug::Captured())
        if (line.text.find("no coin amounts") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

// Kills many enemies and compares the share of coins with a chance of three in four, then checks
// the cases that must add no coin: a repeated death, a spawner switched off and a missing
// template.
TEST_F(PickupTest, AboutThreeGangDeathsInFourDropACoinAboveTheEnemyWhileTheSpawnerIsOn) {
    engine::Random::InitState(27);
    GameObject* spawnerGo = GameObject::Create("CoinDrops");
    auto* spawner = spawnerGo->AddComponent<PickupsSpawnerScript>();
    spawner->moneyPickup = {"Coin", [](GameObject& root) { root.AddComponent<PickupScript>(); }};
    world.StepFrames(1);
    // Dropped coins become children of the spawner. The argument true counts inactive ones too, so
    // the number stays comparable after the spawner object is switched off further down.
    const auto drops = [&] { return spawnerGo->GetComponentsInChildren<PickupScript>(true).size(); };
    // Kills a new enemy with one large hit and returns its HumanoidAi, so that a caller can report
    // another death on it.
    const auto killAt = [&](const engine::Vector3& at) {
        GameObject* enemy = GameObject::Create("Gangster");
        enemy->transform().SetPosition(at);
        enemy->AddComponent<HumanoidAi>()->TakeDamage(1000.0f);
        return enemy->GetComponent<HumanoidAi>();
    };

    constexpr int kDeaths = 400;
    for (int i = 0; i < kDeaths; ++i) killAt({static_cast<float>(i), 0, 2});
    const double share = static_cast<double>(drops()) / kDeaths;
    // Three in four of 400 is 300 coins, and the limits allow about 272 to 328. The standard
    // deviation is near 9 coins, so the band is about three deviations wide on each side, and the
    // fixed seed keeps the result the same on each run.
    EXPECT_GT(share, 0.68);
    EXPECT_LT(share, 0.82);
    for (PickupScript* coin : spawnerGo->GetComponentsInChildren<PickupScript>(true)) {
        const engine::Vector3 p = coin->transform().position();
        // The enemies die at height 0 and z 2, so a coin appears 1.5 above the place of death and
        // is not moved along z.
        ASSERT_FLOAT_EQ(p.y, 1.5f);
        ASSERT_FLOAT_EQ(p.z, 2.0f);
    }

    // A second death of the same enemy drops nothing more.
    const std::size_t before = drops();
    HumanoidAi* dead = killAt({0, 0, 0});
    const std::size_t afterFirst = drops();
    // With a chance of three in four, twenty more draws would almost surely add a coin, so an
    // unchanged count means that no further draw was made.
    for (int i = 0; i < 20; ++i) dead->OnRopeDeath();
    EXPECT_EQ(drops(), afterFirst);
    EXPECT_LE(afterFirst - before, 1u);

    spawnerGo->SetActive(false);
    const std::size_t off = drops();
    for (int i = 0; i < 50; ++i) killAt({0, 0, 0});
    EXPECT_EQ(drops(), off) << "a disabled spawner drops none";

    spawnerGo->SetActive(true);
    // The spawner is on again here, so the empty template alone has to prevent the drop.
    spawner->moneyPickup = {};
    for (int i = 0; i < 20; ++i) killAt({0, 0, 0});
    EXPECT_EQ(drops(), off) << "no template, no drop";
}

// Pairs each spawner type with the components on the object. The hook may subscribe only when the
// component matching its type is present.
TEST_F(PickupTest, TheDeathHookListensOnlyWhereItsEnemyOrCarIs) {
    struct Case {
        const char* name;
        SpawnerType type;
        bool enemy, car, hooked;
    };
    const Case cases[] = {
        {"gangster on an enemy", SpawnerType::GANGSTER, true, false, true},
        {"gangster on a car", SpawnerType::GANGSTER, false, true, false},
        {"car on a car", SpawnerType::TRAFFIC_CAR, false, true, true},
        {"car on an enemy", SpawnerType::TRAFFIC_CAR, true, false, false},
        {"none on both", SpawnerType::NONE, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create(c.name);
        // The object stays inactive while it is put together, so the hook wakes with its type set
        // and its neighbours in place. On an active object it could wake before spawnerType is
        // assigned.
        go->SetActive(false);
        HumanoidAi* ai = c.enemy ? go->AddComponent<HumanoidAi>() : nullptr;
        TrafficCarHealth* car = c.car ? go->AddComponent<TrafficCarHealth>() : nullptr;
        auto* hook = go->AddComponent<SpawnPickupsOnDeath>();
        hook->spawnerType = c.type;
        go->SetActive(true);
        EXPECT_EQ(hook->hooked(), c.hooked);
        if (car) {
            // The event itself is asked as well as hooked(), so a hook that merely reports being
            // subscribed would not pass.
            EXPECT_EQ(car->trafficCarDestroyedEvent.HasSubscribers(), c.hooked && c.type == SpawnerType::TRAFFIC_CAR);
        }
        if (ai) ai->Dead();  // the handler runs and drops nothing
        if (car) car->trafficCarDestroyedEvent.Raise(TrafficCarType::TAXI);
    }
}

}  // namespace
