/*
 * Checks which objects receive trigger and collision callbacks, in what order and when. Listeners
 * write entries of the form "Receiver.Event:Other" into one shared log, so comparing the log also
 * fixes the order between objects. Enter events appear while the simulation steps, whereas
 * disabling a collider or deactivating an object reports the exit within the call itself. Tests
 * clear the log between phases so that each comparison covers one change only.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::ContactLog;
using testing::PhysicsTest;
using Log = std::vector<std::string>;

class CallbackTest : public PhysicsTest {};

TEST_F(CallbackTest, ATriggerEnabledWhileOverlappingReportsEnterAndDisablingReportsExit) {
    GameObject* zone = Trigger("Zone", {0, 0, 0}, {4, 4, 4});
    auto* box = zone->GetComponent<BoxCollider>();
    // Disabled before the first step, so the overlap with the ball exists from the start without
    // being reported.
    box->SetEnabled(false);
    Listen(zone, log);
    Rigidbody* ball = Ball("Ball", {0, 0, 0});
    // A kinematic body is not pulled by gravity, so the ball stays inside the zone for the whole
    // test.
    ball->SetIsKinematic(true);
    Listen(&ball->gameObject(), log);
    Steps(2);
    EXPECT_TRUE(log.empty());
    box->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log, (Log{"Zone.TriggerEnter:Ball", "Ball.TriggerEnter:Zone"}));
    log.clear();
    box->SetEnabled(false);
    // No step is taken after disabling, so these entries must have been written by SetEnabled
    // itself.
    EXPECT_EQ(log, (Log{"Zone.TriggerExit:Ball", "Ball.TriggerExit:Zone"})) << "exit comes at once";
}

TEST_F(CallbackTest, AKinematicBodyMovedByItsTransformEntersStaysAndLeaves) {
    Trigger("Zone", {0, 0, 0}, {2, 2, 2});
    Rigidbody* ball = Ball("Ball", {-5, 0, 0}, 0.25f);
    ball->SetIsKinematic(true);
    ContactLog* l = Listen(&ball->gameObject(), log);
    Steps(1);
    ball->transform().SetPosition({0, 0, 0});
    // The first of the three steps reports the enter and the other two count as stays, hence the 2
    // below. Stays are counted by the listener and do not appear in the log.
    Steps(3);
    ball->transform().SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_EQ(log, (Log{"Ball.TriggerEnter:Zone", "Ball.TriggerExit:Zone"}));
    EXPECT_EQ(l->stays, 2);
}

TEST_F(CallbackTest, StaticCollidersAloneDoNotTrigger) {
    GameObject* zone = Trigger("Zone", {0, 0, 0}, {2, 2, 2});
    Listen(zone, log);
    // The wall overlaps the zone fully, but neither has a body, so the pair is not reported.
    Box("Wall", {0, 0, 0}, {1, 1, 1});
    Steps(2);
    EXPECT_TRUE(log.empty());
}

// A still zone meets only what moves; a zone riding on a body meets the still world too.
TEST_F(CallbackTest, AZoneMeetsWhatMovesAndAZoneOnABodyMeetsStillColliders) {
    struct Case {
        const char* zone;
        bool zoneRides;
        bool otherIsController;
        bool enters;
    };
    const Case cases[] = {
        {"StillByWall", false, false, false},
        {"StillByHero", false, true, true},
        {"RidingByWall", true, false, true},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        GameObject* zone = Trigger(c.zone, {x, 0, 0}, {2, 2, 2});
        if (c.zoneRides) zone->AddComponent<Rigidbody>()->SetIsKinematic(true);
        Listen(zone, log);
        if (c.otherIsController) {
            GameObject* hero = GameObject::Create("Other");
            hero->transform().SetPosition({x, 0, 0});
            hero->AddComponent<CharacterController>();
        } else {
            Box("Other", {x, 0, 0}, {1, 1, 1});
        }
        // Zones are 2 wide and 20 apart, so no case can touch the objects of another and all can
        // run in the same steps.
        x += 20.0f;
    }
    Steps(2);
    for (const Case& c : cases) {
        // Searches for the entry instead of comparing the whole log, because the three zones share
        // it and their order does not matter here.
        const bool entered = std::find(log.begin(), log.end(), std::string(c.zone) + ".TriggerEnter:Other") != log.end();
        EXPECT_EQ(entered, c.enters) << c.zone;
    }
}

TEST_F(CallbackTest, DestroyingAnObjectInATriggerReportsExit) {
    GameObject* zone = Trigger("Zone", {0, 0, 0}, {2, 2, 2});
    Listen(zone, log);
    Rigidbody* ball = Ball("Ball", {0, 0, 0});
    ball->SetIsKinematic(true);
    Steps(1);
    // The ball has no listener, so only the zone's entries are expected. The exit is checked after
    // a further step.
    Destroy(ball->gameObject());
    Steps(1);
    EXPECT_EQ(log, (Log{"Zone.TriggerEnter:Ball", "Zone.TriggerExit:Ball"}));
}

TEST_F(CallbackTest, CollisionEnterCarriesContactsAndImpactVelocityThenExitOnBounce) {
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    ContactLog* g = Listen(ground, log);
    Rigidbody* ball = Ball("Ball", {0, 1.0f, 0});
    ContactLog* b = Listen(&ball->gameObject(), log);
    world.AdvanceSeconds(1.0f);
    // The next lines read the first two entries; without this fatal check an empty log would be
    // indexed out of range.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Ground.CollisionEnter:Ball");
    EXPECT_EQ(log[1], "Ball.CollisionEnter:Ground");
    EXPECT_GT(b->lastContactCount, 0);
    // Each side sees the contact from its own view, so normal and relative velocity have opposite
    // signs for ball and ground.
    EXPECT_NEAR(b->lastNormal.y, 1.0f, 1e-3f) << "normal points from the ground to the ball";
    EXPECT_NEAR(g->lastNormal.y, -1.0f, 1e-3f);
    // The ball fell about 0.5 m: it hit at about 3.1 m/s; the ground sees it coming down.
    EXPECT_GT(b->lastRelativeVelocity.y, 2.5f);
    EXPECT_LT(g->lastRelativeVelocity.y, -2.5f);
    EXPECT_GT(b->stays, 0);
    log.clear();
    // VelocityChange adds 8 m/s upwards whatever the mass, enough to lift the ball off within
    // three steps. The log was cleared, so it holds the exits alone.
    ball->AddForce({0, 8, 0}, ForceMode::VelocityChange);
    Steps(3);
    EXPECT_EQ(log, (Log{"Ground.CollisionExit:Ball", "Ball.CollisionExit:Ground"}));
}

TEST_F(CallbackTest, ChildCollidersReportToTheirOwnObjectAndToTheBody) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition({0, 1, 0});
    car->AddComponent<Rigidbody>();
    Listen(car, log);
    GameObject* wheel = Box("Wheel", {0, 0.5f, 0}, {1, 1, 1});
    // The wheel has a collider but no body of its own, so as a child it becomes part of the car's
    // body. The contact is reported to the wheel first and then to the car.
    wheel->transform().SetParent(&car->transform());
    Listen(wheel, log);
    world.AdvanceSeconds(1.0f);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Wheel.CollisionEnter:Ground");
    EXPECT_EQ(log[1], "Car.CollisionEnter:Ground");
}

TEST_F(CallbackTest, DeactivatingAFallenCrateEndsItsCollision) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    // The crate is 1 high, so its underside hangs 0.02 above the ground and it lands within the
    // ten steps.
    GameObject* crate = Box("Crate", {0, 0.52f, 0}, {1, 1, 1});
    crate->AddComponent<Rigidbody>();
    Listen(crate, log);
    Steps(10);
    ASSERT_EQ(log, (Log{"Crate.CollisionEnter:Ground"}));
    crate->SetActive(false);
    EXPECT_EQ(log.back(), "Crate.CollisionExit:Ground");
    log.clear();
    // The crate has not moved, yet activating it must count as a new contact and report an enter,
    // not carry on the old one.
    crate->SetActive(true);
    Steps(2);
    EXPECT_EQ(log, (Log{"Crate.CollisionEnter:Ground"}));
}

}  // namespace
}  // namespace engine
