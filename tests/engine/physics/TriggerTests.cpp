#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::ContactLog;
using testing::PhysicsTest;
using Log = std::vector<std::string>;

class TriggerTest : public PhysicsTest {};

// A small ball on a still body just off a zone's corner: their bounds overlap, their shapes do not. Shape tests
// are not repeated while neither side moves, so each way the two can come to meet without the body's pose
// changing must still be noticed on the next step.
TEST_F(TriggerTest, AStillPairIsMetAgainWhenEitherSideChanges) {
    struct Case {
        const char* name;
        void (*change)(GameObject& zone, GameObject& part);
    };
    const Case cases[] = {
        {"the zone moved onto it", [](GameObject& z, GameObject&) { z.transform().SetPosition({0.3f, 0.3f, 0}); }},
        {"the zone grown over it", [](GameObject& z, GameObject&) { z.GetComponent<BoxCollider>()->SetSize({2.4f, 2.4f, 2.4f}); }},
        {"its body moved onto the zone", [](GameObject&, GameObject& p) { p.transform().parent()->SetPosition({0.9f, 0.9f, 0}); }},
        {"its part moved onto the zone", [](GameObject&, GameObject& p) { p.transform().SetLocalPosition({-0.3f, -0.3f, 0}); }},
        {"its part grown into the zone", [](GameObject&, GameObject& p) { p.GetComponent<SphereCollider>()->SetRadius(0.4f); }},
        {"its part's centre moved", [](GameObject&, GameObject& p) { p.GetComponent<SphereCollider>()->SetCenter({-0.3f, -0.3f, 0}); }},
    };
    for (const Case& c : cases) {
        log.clear();
        GameObject* zone = Trigger("Zone", {0, 0, 0}, {2, 2, 2});
        Listen(zone, log);
        GameObject* body = GameObject::Create("Body");
        body->transform().SetPosition({1.2f, 1.2f, 0});
        body->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* part = GameObject::Create("Part", &body->transform());
        part->AddComponent<SphereCollider>()->SetRadius(0.25f);
        Steps(3);
        ASSERT_TRUE(log.empty()) << c.name;
        c.change(*zone, *part);
        Steps(2);
        EXPECT_EQ(log, (Log{"Zone.TriggerEnter:Part"})) << c.name;
        DestroyImmediate(zone);
        DestroyImmediate(body);
    }
}

// Whether a zone rides on a body decides which pairs the broadphase keeps for it: each way of gaining a body
// must bring the still wall in, and losing it must let the wall go.
TEST_F(TriggerTest, AZoneThatComesToRideOnABodyMeetsTheStillWorldUntilItLeavesIt) {
    struct Case {
        const char* name;
        Rigidbody* (*ride)(GameObject& zone, GameObject& carrier);
    };
    const Case cases[] = {
        {"a body added to it", [](GameObject& z, GameObject&) {
             Rigidbody* rb = z.AddComponent<Rigidbody>();
             rb->SetIsKinematic(true);
             return rb;
         }},
        {"put under a body", [](GameObject& z, GameObject& carrier) {
             z.transform().SetParent(&carrier.transform());
             return carrier.GetComponent<Rigidbody>();
         }},
    };
    for (const Case& c : cases) {
        log.clear();
        GameObject* zone = Trigger("Zone", {0, 0, 0}, {2, 2, 2});
        Listen(zone, log);
        GameObject* wall = Box("Wall", {0, 0, 0}, {1, 1, 1});
        GameObject* carrier = GameObject::Create("Carrier");
        carrier->transform().SetPosition({0, 0, 0});
        carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
        Steps(2);
        ASSERT_TRUE(log.empty()) << c.name;
        Rigidbody* rb = c.ride(*zone, *carrier);
        Steps(2);
        EXPECT_EQ(log, (Log{"Zone.TriggerEnter:Wall"})) << c.name;
        log.clear();
        rb->SetEnabled(false);
        Steps(2);
        EXPECT_EQ(log, (Log{"Zone.TriggerExit:Wall"})) << c.name;
        DestroyImmediate(zone);
        DestroyImmediate(wall);
        DestroyImmediate(carrier);
    }
}

// A crate that falls asleep in a zone keeps staying every step; pushed out, it leaves.
TEST_F(TriggerTest, ASleepingCrateStaysInAZoneUntilPushedOut) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* zone = Trigger("Zone", {0, 1, 0}, {4, 2, 4});
    ContactLog* heard = Listen(zone, log);
    GameObject* crate = Box("Crate", {0, 0.52f, 0}, {1, 1, 1});
    Rigidbody* rb = crate->AddComponent<Rigidbody>();
    world.AdvanceSeconds(4.0f);
    ASSERT_TRUE(rb->IsSleeping());
    ASSERT_EQ(log, (Log{"Zone.TriggerEnter:Crate"}));
    const int stays = heard->stays;
    Steps(30);
    EXPECT_EQ(heard->stays, stays + 30);
    rb->AddForce({12, 4, 0}, ForceMode::VelocityChange);
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(log, (Log{"Zone.TriggerEnter:Crate", "Zone.TriggerExit:Crate"}));
}

// What is left out before the shapes are tested: the trigger's layer pairs and ignored pairs, both undone.
TEST_F(TriggerTest, IgnoredLayersAndPairsKeepAnOverlapSilentUntilAllowed) {
    struct Case {
        const char* name;
        void (*ignore)(Collider& zone, Collider& ball, bool ignored);
    };
    const Case cases[] = {
        {"layers", [](Collider&, Collider&, bool ignored) { PhysicsWorld::Get().SetLayersCollide(0, 9, !ignored); }},
        {"pair", [](Collider& z, Collider& b, bool ignored) { Physics::IgnoreCollision(z, b, ignored); }},
    };
    for (const Case& c : cases) {
        log.clear();
        GameObject* zone = Trigger("Zone", {0, 0, 0}, {2, 2, 2});
        Listen(zone, log);
        Rigidbody* ball = Ball("Ball", {0, 0, 0}, 0.25f);
        ball->SetIsKinematic(true);
        ball->gameObject().SetLayer(9);
        Collider& zc = *zone->GetComponent<BoxCollider>();
        Collider& bc = *ball->GetComponent<SphereCollider>();
        c.ignore(zc, bc, true);
        Steps(2);
        EXPECT_TRUE(log.empty()) << c.name;
        c.ignore(zc, bc, false);
        Steps(1);
        EXPECT_EQ(log, (Log{"Zone.TriggerEnter:Ball"})) << c.name;
        DestroyImmediate(zone);
        DestroyImmediate(&ball->gameObject());
    }
}

// A body destroyed in a zone and another made at the same spot in the same frame: the newcomer is met as itself.
TEST_F(TriggerTest, ABodyReplacedInPlaceIsMetAsTheNewOne) {
    GameObject* zone = Trigger("Zone", {0, 0, 0}, {2, 2, 2});
    Listen(zone, log);
    Rigidbody* first = Ball("First", {0, 0, 0}, 0.25f);
    first->SetIsKinematic(true);
    Steps(2);
    DestroyImmediate(&first->gameObject());
    Rigidbody* second = Ball("Second", {0, 0, 0}, 0.25f);
    second->SetIsKinematic(true);
    Steps(2);
    EXPECT_EQ(log, (Log{"Zone.TriggerEnter:First", "Zone.TriggerExit:First", "Zone.TriggerEnter:Second"}));
}

}  // namespace
}  // namespace engine
