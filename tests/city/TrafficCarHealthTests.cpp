// Traffic-car health: every damage road, the destruction by car type, inside and outside the city scene, and
// the wreck standing in the car's place for 5 s.
#include <functional>

#include "city/DestroyableTrafficCar.h"
#include "city/GangsterVanScript.h"
#include "city/TrafficCarHealth.h"
#include "city/VehicleComponents.h"
#include "engine/core/ObjectApi.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/city/StreetLifeKit.h"

namespace {

using namespace engine;
using street_test::StreetTest;

// Spawns one traffic car, damages it through its different entry points and checks what
// destruction leaves: a hidden car, an active wreck, raised events and credited points. A test
// calls Enter for the scene, then MakeCar, and only then does damage, because MakeCar fills the
// car, health and wreck pointers the rest relies on. destroyedEvents, like the violence and
// messages lists, keeps growing through a test, so tests that run several cases in a loop clear
// the lists they count. Wreck timing is checked by advancing the world's clock rather than by
// calling the wreck directly.
class TrafficCarTest : public StreetTest {
public:
    GameObject* car = nullptr;
    TrafficCarHealth* health = nullptr;
    GameObject* wreck = nullptr;
    std::vector<Transform*> destroyedEvents;
    // Held by the fixture so that the subscription outlives MakeCar, which creates it.
    Subscription destroyedSub;

    // The frame is stepped before the components are read. The fatal assertions return from this
    // method only, which is also why it has to return void.
    void MakeCar(const char* prefab) {
        car = &PlaceAt(prefab, {0.0f, 0.0f, 0.0f});
        world.StepFrames(1);
        health = car->GetComponent<TrafficCarHealth>();
        ASSERT_TRUE(health);
        wreck = health->destroyableCar.get();
        ASSERT_TRUE(wreck);
        // Stores the transform the event carries, not just a count, so a test can check which part
        // of the car was reported.
        destroyedSub = TrafficCarHealth::trafficCarDestroyedEv.Subscribe([this](Transform* t) { destroyedEvents.push_back(t); });
    }

    // A ball tagged "Bullet" dropped onto the car's roof until it touches.
    void BulletContact() {
        GameObject* ball = GameObject::Create("Bullet");
        ball->SetTag("Bullet");
        // From 3 units up at 20 units/s the ball needs at most 0.15 s to reach the height of the
        // car's origin, and it meets the roof sooner. The frames stepped below have to cover that
        // drop.
        ball->transform().SetPosition(car->transform().position() + Vector3(0.0f, 3.0f, 0.0f));
        ball->AddComponent<SphereCollider>()->SetRadius(0.1f);
        auto* body = ball->AddComponent<Rigidbody>();
        body->SetMass(0.01f);
        body->SetVelocity({0.0f, -20.0f, 0.0f});
        world.StepFrames(12);
        // Removed at once so that one call stands for one contact; a ball left on the roof could
        // touch again during later frames.
        DestroyImmediate(ball);
    }
};

// The counts follow from 50 health: 50 / 5 = 10 bullet contacts, one explosion of 100, 50 / 10 = 5
// direct hits and 50 / 25 = 2 plain hits.
TEST_F(TrafficCarTest, EachDamageRoadDestroysAFiftyHealthCarAtItsOwnCount) {
    struct Case {
        const char* name;
        int hitsToDestroy;
        // Takes the fixture as an argument, since the table is built before any car exists and
        // each case gets a new one.
        std::function<void(TrafficCarTest&)> hit;
    };
    const Case cases[] = {
        {"a bullet contact takes 5", 10, [](TrafficCarTest& t) { t.BulletContact(); }},
        {"a launcher explosion takes 100", 1,
         [](TrafficCarTest& t) { t.health->OnHit(shooter_kit::HitInfo::Of(100.0f, shooter_kit::HitKind::Explosion)); }},
        {"a direct launcher hit takes 10", 5, [](TrafficCarTest& t) { t.health->OnHit(shooter_kit::HitInfo::Of(10.0f)); }},
        {"the plain entry takes its amount", 2, [](TrafficCarTest& t) { t.health->OnHit(25); }},
    };
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCar(content::city::kTrafficCarPrefabs[0]);
        // Runs one hit fewer than the count, so the car must still stand at the last step before
        // destruction. For the bullet that is nine contacts, which leave 50 - 45 = 5 health.
        for (int i = 1; i < c.hitsToDestroy; ++i) {
            c.hit(*this);
            ASSERT_FALSE(health->isDestroyed()) << "after " << i << " hits, health " << health->currentHealth;
        }
        c.hit(*this);
        EXPECT_TRUE(health->isDestroyed());
        EXPECT_FALSE(car->activeSelf());
        // Both objects go before the next case, because MakeCar places every car at the same
        // origin.
        DestroyImmediate(wreck);
        DestroyImmediate(car);
    }
}

// 4.9 becomes 4, so 50 - 4 leaves 46. Rounding to nearest would take 5 and leave 45.
TEST_F(TrafficCarTest, ApplyDamageTruncatesTheAmountTowardZero) {
    Enter();
    MakeCar(content::city::kTrafficCarPrefabs[1]);
    health->ApplyDamage(4.9f, true, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(health->currentHealth, 46.0f);
}

// A bullet contact takes 5 and the blow takes 20, so 50 - 5 - 20 = 25 and the van survives both. A
// hit record then destroys it whatever its amount.
TEST_F(TrafficCarTest, AGangsterVanDiesAtItsFirstRecordButNotAtABulletContactOrABlow) {
    Enter();
    MakeCar(content::city::kGangsterVanPrefab);
    EXPECT_TRUE(health->isGangstersVan);
    BulletContact();
    health->ApplyDamage(20.0f, false, Vector3::zero);
    EXPECT_FLOAT_EQ(health->currentHealth, 25.0f);
    EXPECT_TRUE(car->activeSelf());
    // The amount is zero on purpose: the arrival of the record destroys the van, not the health it
    // takes.
    health->OnHit(shooter_kit::HitInfo::Of(0.0f));
    EXPECT_TRUE(health->isDestroyed());
}

// Each hit of 60 alone exceeds the car's 50 health and no frame passes between them, so the guard
// against a second payout has to work within the frame. Only the first hit may report, raise the
// event and pay.
TEST_F(TrafficCarTest, ThreeHitsInOneFramePayReportAndWreckOnce) {
    Enter();
    MakeCar(content::city::kTrafficCarPrefabs[1]);
    for (int i = 0; i < 3; ++i) health->ApplyDamage(60.0f, false, Vector3::zero);
    EXPECT_EQ(violence.size(), 1u);
    EXPECT_EQ(destroyedEvents.size(), 1u);
    EXPECT_EQ(Credited(), TrafficCarHealth::kDestroyPoints);
}

// Enabling the car does not give its health back: after the first 50 points of damage, a single
// further point is enough to destroy it a second time.
TEST_F(TrafficCarTest, ACarEnabledAgainIsDestroyedAgainByTheNextDamage) {
    Enter();
    MakeCar(content::city::kTrafficCarPrefabs[0]);
    health->OnHit(50);
    // Waits slightly longer than the wreck's time, so the first wreck is over before the car
    // returns.
    world.AdvanceSeconds(DestroyableTrafficCar::kWreckSeconds + 0.2f);
    car->SetActive(true);
    world.StepFrames(1);
    health->ApplyDamage(1.0f, false, Vector3::zero);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(destroyedEvents.size(), 2u);
}

// The scene decides whether destruction reports violence, sends a message or pays. In the city a
// gangster van sends its message in place of the violence report; outside it the event and the
// wreck still come, but nothing else.
TEST_F(TrafficCarTest, DestructionByCarTypeAndScene) {
    struct Case {
        const char* name;
        const char* prefab;
        bool inCity;
        bool violence;
        // Also selects the cases in which the car is destroyed twice, which doubles the points
        // expected below.
        int vanMessages;
        int points;
    };
    const Case cases[] = {
        {"gangster van", content::city::kGangsterVanPrefab, true, false, 1, 100},
        {"taxi", content::city::kTrafficCarPrefabs[1], true, true, 0, 100},
        {"van", content::city::kTrafficCarPrefabs[2], true, true, 0, 100},
        {"untyped car", content::city::kTrafficCarPrefabs[0], true, true, 0, 100},
        {"taxi outside the city", content::city::kTrafficCarPrefabs[1], false, false, 0, 0},
        {"gangster van outside the city", content::city::kGangsterVanPrefab, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        violence.clear();
        messages.clear();
        destroyedEvents.clear();
        Enter(c.inCity ? TQConstants::GAMEPLAY_SCENE_NAME : "TutorialOpenworld");
        MakeCar(c.prefab);
        // Read before the damage, to be compared with what the event reports.
        Transform* door = car->GetComponent<VehicleComponents>()->handleTrigger.get();
        health->OnHit(500);
        // Even a van destroyed twice sends its message once.
        if (c.vanMessages) {
            // One point of damage suffices, because the health used up by the 500 is not restored.
            car->SetActive(true);
            health->OnHit(1);
        }
        EXPECT_EQ(violence.size(), c.violence ? 1u : 0u);
        if (c.violence) {
            EXPECT_EQ(violence[0], VictimType::TRAFFICCAR);
        }
        EXPECT_EQ(static_cast<int>(std::count(messages.begin(), messages.end(), "Destroyed:Van")), c.vanMessages);
        ASSERT_FALSE(destroyedEvents.empty());
        // Listeners get the door handle's transform, not the car's root.
        EXPECT_EQ(destroyedEvents[0], door);
        EXPECT_TRUE(wreck->activeSelf());
        EXPECT_TRUE(wreck->GetComponent<AudioSource>()->isPlaying());
        // Each destruction pays, even though the message is sent once: the gangster van in the
        // city gives 100 * 2 = 200, a taxi there 100 and any car outside 0.
        EXPECT_EQ(Credited(), c.points * (c.vanMessages ? 2 : 1));
    }
}

// The two time checks stand on either side of the 5 s limit: at 4.8 s the wreck is still out, and
// at 5.2 s it is folded back.
TEST_F(TrafficCarTest, TheWreckStaysWhereTheCarDiedAndFoldsBackAfterFiveSeconds) {
    Enter();
    MakeCar(content::city::kTrafficCarPrefabs[0]);
    car->transform().SetPosition({5.0f, 0.0f, 5.0f});
    world.StepFrames(1);
    health->OnHit(50);
    const Vector3 where = wreck->transform().position();
    // Moves the hidden car while its wreck is out. A wreck still attached to the car would be
    // carried along and fail the distance check.
    car->transform().SetPosition({40.0f, 0.0f, 0.0f});
    world.AdvanceSeconds(4.8f);
    EXPECT_TRUE(wreck->activeSelf());
    EXPECT_LT((wreck->transform().position() - where).magnitude(), 1e-3f);
    world.AdvanceSeconds(0.4f);
    EXPECT_FALSE(wreck->activeSelf());
    // Folding back means being a child of the car again at local zero, so the wreck is in place
    // for the next destruction even though the car has moved.
    EXPECT_EQ(wreck->transform().parent(), &car->transform());
    EXPECT_LT(wreck->transform().localPosition().magnitude(), 1e-4f);
}

// Checks the two ways to the van message apart: the script's own filter by car type, then the
// per-car event raised by hand, then a real destruction.
TEST_F(TrafficCarTest, TheVanScriptSendsOnlyForAGangsterVanAndTheDestructionDoesNotRaiseThePerCarEvent) {
    Enter();
    MakeCar(content::city::kGangsterVanPrefab);
    auto* script = car->GetComponent<GangsterVanScript>();
    ASSERT_TRUE(script);
    script->SendMessageIfGangsterCarDestroyed(TrafficCarType::TAXI);
    EXPECT_TRUE(messages.empty());
    health->trafficCarDestroyedEvent.Raise(TrafficCarType::GANGSTERVAN);
    EXPECT_EQ(messages, std::vector<std::string>{"Destroyed:Van"});
    messages.clear();
    // If destruction also raised the per-car event, the script would add a second message and the
    // size would be 2.
    health->OnHit(500);
    EXPECT_EQ(messages.size(), 1u) << "the destruction sends once itself, the per-car event stays quiet";
}

}  // namespace
