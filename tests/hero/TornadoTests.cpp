// The tornado: two presses start and end it, the hub's end event keeps the meter, enemies near it take 1000 a
// second, and a pulled pedestrian or enemy dies half a second after the spiral's end, at once when the tornado
// ends first, and takes its pending kill with it when it is destroyed mid-pull; the game's HUD swaps its
// buttons while it runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/DestroyablePedestrian.h"
#include "city/HumanoidAi.h"
#include "content/city/EnemyPrefabs.h"
#include "content/city/TrafficPrefabs.h"
#include "content/ContentRegistry.h"
#include "content/hero/PowersPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "hero/EventManager.h"
#include "hero/I_Am_Enemy.h"
#include "hero/I_Am_NPC.h"
#include "hero/TaviroController.h"
#include "hero/TornadoAbility.h"
#include "hero/TornaddoManager.h"
#include "hero/wypointIndex.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/HeroOnFootKit.h"
#include "tests/hero/HeroTestKit.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Runs the ability by hand: Step writes the input flag and calls FixedUpdateSteps directly, so the
// meter moves by exactly as many steps as a test asks for. The reports vector gathers the values
// sent through the change event, which shows both their order and that none was sent twice.
class TornadoAbilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        tornado = hero.root->AddComponent<QRV::TornadoAbility>();
        tornado->isAbilityActive = true;
        tornado->torandoTimer = 20.0f;
        hero.controller->allAbilities.emplace_back(tornado);
        power = GameObject::Create("Tornado", &hero.root->transform());
        power->SetActive(false);
        model = GameObject::Create("Model", &hero.root->transform());
        tornado->tornadoPower = power;
        tornado->actualPlayer = model;
        // The controller initialises its abilities when it starts, so the ability has to be in the
        // list, with its two objects assigned, before this frame.
        world.StepFrames(1);
        // Set by hand after the frame because the scene has no ground, and a press in the air
        // starts nothing.
        c().isGrounded = true;
        // Each Step below stands for a physics step of 0.5 s.
        engine::Time::SetFixedDeltaTime(0.5f);
        token = QRV::EventManager::onTorandoChangeEvent.Subscribe([this](bool v) { reports.push_back(v); });
    }
    void Step(bool press) {
        c().actualInput.tornadoInput = press;
        tornado->FixedUpdateSteps();
    }
    QRV::TaviroController& c() { return *hero.controller; }

    // Members are initialised in declaration order, so the world has to stand before hero, whose
    // initialiser already builds game objects.
    engine::testing::World world;
    herotest::Hero hero = herotest::BuildHero({}, nullptr, false);
    QRV::TornadoAbility* tornado = nullptr;
    GameObject* power = nullptr;
    GameObject* model = nullptr;
    std::vector<bool> reports;
    engine::Subscription token;
};

TEST_F(TornadoAbilityTest, TwoPressesStartAndEndItAndTheHeroShowsAgain) {
    Step(true);
    EXPECT_TRUE(c().isTornadoActive);
    EXPECT_TRUE(power->activeSelf());
    EXPECT_FALSE(model->activeSelf());
    // A step with the button released separates the two presses.
    Step(false);
    Step(true);
    EXPECT_FALSE(c().isTornadoActive);
    EXPECT_FALSE(power->activeSelf());
    EXPECT_TRUE(model->activeSelf());
    EXPECT_EQ(reports, std::vector<bool>({true, false}));
}

TEST_F(TornadoAbilityTest, AnAirbornePressDoesNotStartItAndTheHubsEndKeepsTheMeter) {
    c().isGrounded = false;
    Step(true);
    EXPECT_FALSE(c().isTornadoActive);
    c().isGrounded = true;
    Step(true);
    // The starting press and these four steps make five steps of 0.5 s, so 20 - 2.5 = 17.5 is
    // left. The airborne press before them cost nothing.
    for (int i = 0; i < 4; ++i) Step(false);
    ASSERT_TRUE(tornado->isDoingTornado);
    const float meter = tornado->tornadoLocalTimer;
    EXPECT_FLOAT_EQ(meter, 20.0f - 5 * 0.5f);
    // Ending through the event must leave the meter at 17.5, neither refilled nor emptied, and
    // still report false just as a second press does.
    QRV::EventManager::endTornadoEvent.Raise();
    EXPECT_FALSE(tornado->isDoingTornado);
    EXPECT_FALSE(c().isTornadoActive);
    EXPECT_FALSE(power->activeSelf());
    EXPECT_FLOAT_EQ(tornado->tornadoLocalTimer, meter);
    EXPECT_EQ(reports, std::vector<bool>({true, false}));
}

// A tornado object with a three-point spiral, and the city's gangsters and pedestrians to pull.
class PullTest : public ::testing::Test {
protected:
    void SetUp() override {
        funnel = GameObject::Create("Tornado");
        // Kept inactive while it is built, so the manager does not start working before its
        // waypoint and speed lists are filled.
        funnel->SetActive(false);
        manager = funnel->AddComponent<TornaddoManager>();
        for (int i = 0; i < 3; ++i) {
            GameObject* wp = GameObject::Create("WP " + std::to_string(i), &funnel->transform());
            wp->SetTag("WP");
            wp->transform().SetLocalPosition({1.0f, 1.0f + static_cast<float>(i), 0.0f});
            wp->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
            // The index equals the position in wayPoints, and one speed is pushed for each
            // waypoint so that both lists have the same length.
            wp->AddComponent<wypointIndex>()->index = i;
            manager->wayPoints.emplace_back(wp);
            manager->speeds.push_back(0.0f);
        }
        funnel->SetActive(true);
    }
    GameObject* Spawn(const char* prefab, const Vector3& at) {
        GameObject* go = engine::PrefabRegistry::Place(prefab);
        go->transform().SetPosition(at);
        go->SetActive(true);
        return go;
    }
    engine::Collider& Wp(int i) { return *manager->wayPoints[static_cast<std::size_t>(i)]->GetComponent<engine::Collider>(); }
    template <class P>
    void PullToTheEnd(P& pulled) {
        // The pulled object needs the waypoint list before it meets a waypoint. The trigger calls
        // are then made by hand in index order, so the pull does not depend on the physics
        // carrying the body along the spiral.
        pulled.SetValues(manager->wayPoints, manager->speeds);
        for (int i = 0; i < 3; ++i) pulled.OnTriggerEnter(Wp(i));
    }

    engine::testing::World world;
    GameObject* funnel = nullptr;
    TornaddoManager* manager = nullptr;
};

TEST_F(PullTest, EnemiesWithin10MetresLose1000ASecondFromTheFirstSecond) {
    // The two gangsters stand a metre either side of the 10 m limit, one at 9 m and one at 11 m.
    GameObject* nearGo = Spawn(content::city::kGangsterPrefab, {9, 0, 0});
    GameObject* farGo = Spawn(content::city::kGangsterPrefab, {11, 0, 0});
    auto* nearAi = nearGo->GetComponent<HumanoidAi>();
    auto* farAi = farGo->GetComponent<HumanoidAi>();
    // The checks fall between the hits: nothing at 0.9 s, one hit at 1.1 s and two at 2.1 s.
    // Health is not clamped at zero, so it reads -900 and then -1900, and a dead enemy still takes
    // the second hit.
    world.AdvanceSeconds(0.9f);
    EXPECT_EQ(nearAi->currentHealth, 100);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(nearAi->currentHealth, 100 - 1000);
    EXPECT_TRUE(nearAi->isDead);
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(nearAi->currentHealth, 100 - 2000);
    EXPECT_EQ(farAi->currentHealth, 100);
}

TEST_F(PullTest, APedestrianAtTheSpiralsEndDiesHalfASecondLater) {
    GameObject* walker = Spawn(content::city::kPedestrianPrefab, {0, 0, 2});
    world.StepFrames(1);
    auto* npc = walker->GetComponent<I_Am_NPC>();
    ASSERT_NE(npc, nullptr);
    auto* body = walker->GetComponent<engine::Rigidbody>();
    PullToTheEnd(*npc);
    // Die() already returns true here, although startMove stays set until the delayed kill comes.
    EXPECT_TRUE(npc->Die());
    EXPECT_EQ(npc->WpIndex, 2);
    EXPECT_EQ(walker->transform().parent(), &manager->wayPoints[2]->transform()) << "spins with the spiral";
    // Waiting 0.4 s and then 0.2 s puts one check on either side of the half second.
    world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(npc->startMove) << "still flying";
    world.AdvanceSeconds(0.2f);
    EXPECT_FALSE(npc->startMove);
    // The body is handed back to the physics and is no longer a child of the waypoint, so it does
    // not go on turning with the spiral.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_NE(walker->transform().parent(), &manager->wayPoints[2]->transform());
}

TEST_F(PullTest, EndingTheTornadoFirstKillsAtOnceAndCancelsTheDelayedKill) {
    GameObject* walker = Spawn(content::city::kPedestrianPrefab, {0, 0, 2});
    world.StepFrames(1);
    auto* npc = walker->GetComponent<I_Am_NPC>();
    PullToTheEnd(*npc);
    // Asserted first because the later check that nothing is pending would pass without meaning if
    // the call had never been scheduled.
    ASSERT_TRUE(npc->IsInvoking("AfterPulled"));
    // No time is advanced after this, so the kill has to happen inside the event itself.
    // Cancelling the delayed call keeps it from running a second time on the same pedestrian.
    QRV::EventManager::DoFireOnTornadoValueChange(false);
    EXPECT_FALSE(npc->startMove);
    EXPECT_FALSE(npc->IsInvoking("AfterPulled"));
    EXPECT_FALSE(walker->GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(PullTest, AnEnemyPulledToTheEndDiesAndOneDestroyedMidPullTakesItsKillWithIt) {
    GameObject* thug = Spawn(content::city::kGangsterPrefab, {0, 0, 2});
    GameObject* other = Spawn(content::city::kGangsterPrefab, {0, 0, -2});
    world.StepFrames(1);
    auto* pulled = thug->GetComponent<I_Am_Enemy>();
    PullToTheEnd(*pulled);
    PullToTheEnd(*other->GetComponent<I_Am_Enemy>());
    EXPECT_FALSE(pulled->startMove) << "an enemy stops at the end at once";
    // Destroyed while its delayed kill is still pending; the 0.6 s below runs past the moment when
    // that kill would have been due.
    engine::Destroy(other);
    world.AdvanceSeconds(0.6f);
    // Less than a second has passed, so the tornado's first hit of 1000 has not come yet. A health
    // of 0 instead of -900 shows that the delayed kill did this.
    EXPECT_EQ(thug->GetComponent<HumanoidAi>()->currentHealth, 0);
    EXPECT_TRUE(thug->GetComponent<HumanoidAi>()->isDead);
    EXPECT_EQ(thug->transform().parent(), nullptr);
    funnel->SetActive(false);  // finishes what it still holds: nothing, the destroyed one is gone
    world.AdvanceSeconds(0.1f);
}

// The game's hero with the HUD's power row: while the tornado runs its button gives way to END, and the power
// row and the other buttons handed over hide; END's press ends it and brings them back.
TEST(TornadoButtonsTest, TheRunningTornadoSwapsItsButtonForEndAndHidesTheOthers) {
    engine::testing::World world;
    // The button prefab is placed by name below, so the registry has to be filled first.
    content::ContentRegistry::RegisterAll();
    herotest::Ground();
    herotest::OnFoot h = herotest::SpawnHero();
    ASSERT_NE(h.hero, nullptr);
    GameObject& buttons = content::Place(std::string(content::hero::kPowerButtonsPrefab));
    GameObject* weapons = GameObject::Create("WeaponButtons");
    content::hero::WirePowerButtons(*h.hero, buttons, {weapons});
    GameObject* start = &buttons.transform().Find("Tornado")->gameObject();
    GameObject* end = &buttons.transform().Find("TornadoEnd")->gameObject();
    GameObject* powers = &buttons.transform().Find("Powers")->gameObject();
    // Gives the hero time to settle on the ground, without which the first press would not start
    // the tornado.
    world.AdvanceSeconds(0.5f);
    ASSERT_TRUE(start->activeSelf() && !end->activeSelf());

    // The button is held for three frames and let go for three, so two calls in a row count as two
    // separate presses.
    auto press = [&] {
        engine::InputInjector::ButtonDown("Tornado");
        world.StepFrames(3);
        engine::InputInjector::ButtonUp("Tornado");
        world.StepFrames(3);
    };
    press();
    ASSERT_TRUE(h.controller->isTornadoActive);
    EXPECT_FALSE(start->activeSelf());
    EXPECT_TRUE(end->activeSelf());
    EXPECT_FALSE(powers->activeSelf());
    EXPECT_FALSE(weapons->activeSelf());
    // The same "Tornado" input that started it now ends it, and the button swap is undone.
    press();
    EXPECT_FALSE(h.controller->isTornadoActive);
    EXPECT_TRUE(start->activeSelf());
    EXPECT_FALSE(end->activeSelf());
    EXPECT_TRUE(weapons->activeSelf());
}

}  // namespace
