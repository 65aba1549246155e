#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::ContactLog;
using testing::PhysicsTest;
using Log = std::vector<std::string>;

class ListeningTest : public PhysicsTest {};

class OnlyStay : public MonoBehaviour {
public:
    void OnCollisionStay(Collision&) override {}
};
class OnlyTriggerExit : public MonoBehaviour {
public:
    void OnTriggerExit(Collider&) override {}
};
class OnlyUpdate : public MonoBehaviour {
public:
    void Update() override {}
};
class StayHeir : public OnlyStay {};

TEST(ListenerFlagsTest, AScriptListensToWhatItsClassOverrides) {
    struct Case {
        const char* name;
        std::uint8_t flags;
        bool collisions, triggers;
    };
    const Case cases[] = {
        {"collision stay only", detail::FrameCallbacksOf<OnlyStay>(), true, false},
        {"inherited from a base", detail::FrameCallbacksOf<StayHeir>(), true, false},
        {"trigger exit only", detail::FrameCallbacksOf<OnlyTriggerExit>(), false, true},
        {"neither", detail::FrameCallbacksOf<OnlyUpdate>(), false, false},
        {"every hook", detail::FrameCallbacksOf<testing::ContactLog>(), true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((c.flags & kCollisionCallbacks) != 0, c.collisions) << c.name;
        EXPECT_EQ((c.flags & kTriggerCallbacks) != 0, c.triggers) << c.name;
    }
}

// Nobody listens while the crate lands; a script added afterwards, on either side, hears the pair from the
// next step on, and its exit when the crate leaves.
TEST_F(ListeningTest, AListenerAddedToATouchingPairHearsItFromTheNextStep) {
    for (bool onGround : {false, true}) {
        log.clear();
        GameObject* ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
        GameObject* crate = Box("Crate", {0, 0.52f, 0}, {1, 1, 1});
        Rigidbody* rb = crate->AddComponent<Rigidbody>();
        Steps(20);
        Listen(onGround ? ground : crate, log);
        Steps(1);
        EXPECT_EQ(log, (Log{onGround ? "Ground.CollisionEnter:Crate" : "Crate.CollisionEnter:Ground"})) << onGround;
        log.clear();
        rb->AddForce({0, 8, 0}, ForceMode::VelocityChange);
        Steps(3);
        EXPECT_EQ(log, (Log{onGround ? "Ground.CollisionExit:Crate" : "Crate.CollisionExit:Ground"})) << onGround;
        DestroyImmediate(ground);
        DestroyImmediate(crate);
    }
}

// While no script anywhere listens the world skips gathering pairs; the first listener, on a trigger or on
// what sits in it, hears the overlap from the next step.
TEST_F(ListeningTest, TheFirstTriggerListenerHearsAnOverlapThatBeganBeforeIt) {
    for (bool onZone : {false, true}) {
        log.clear();
        GameObject* zone = Trigger("Zone", {0, 0, 0}, {2, 2, 2});
        Rigidbody* ball = Ball("Ball", {0, 0, 0}, 0.25f);
        ball->SetIsKinematic(true);
        Steps(3);
        ASSERT_EQ(MonoBehaviour::awokenTriggerListeners(), 0);
        Listen(onZone ? zone : &ball->gameObject(), log);
        Steps(1);
        EXPECT_EQ(log, (Log{onZone ? "Zone.TriggerEnter:Ball" : "Ball.TriggerEnter:Zone"})) << onZone;
        DestroyImmediate(zone);
        DestroyImmediate(&ball->gameObject());
    }
}

// Only scripts that woke count as listeners: one that never woke (its object inactive) leaving must not
// silence one that did.
TEST_F(ListeningTest, AListenerThatNeverWokeLeavesTheOthersHeard) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* crate = Box("Crate", {0, 0.52f, 0}, {1, 1, 1});
    crate->AddComponent<Rigidbody>();
    ContactLog* heard = Listen(crate, log);
    GameObject* asleep = GameObject::Create("Asleep");
    asleep->SetActive(false);
    Listen(asleep, log);
    Steps(20);
    const int listeners = MonoBehaviour::awokenCollisionListeners();
    DestroyImmediate(asleep);
    EXPECT_EQ(MonoBehaviour::awokenCollisionListeners(), listeners);
    const int stays = heard->stays;
    Steps(1);
    EXPECT_GT(heard->stays, stays);
    DestroyImmediate(crate);
    EXPECT_EQ(MonoBehaviour::awokenCollisionListeners(), listeners - 1);
}

TEST_F(ListeningTest, AColliderMadeATriggerStartsReportingAndStopsWhenMadeSolidAgain) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    auto* box = zone->GetComponent<BoxCollider>();
    Rigidbody* ball = Ball("Ball", {0, 0, 0}, 0.25f);
    ball->SetIsKinematic(true);
    Listen(&ball->gameObject(), log);
    Steps(2);
    EXPECT_TRUE(log.empty());
    box->SetIsTrigger(true);
    Steps(1);
    EXPECT_EQ(log, (Log{"Ball.TriggerEnter:Zone"}));
    log.clear();
    box->SetIsTrigger(false);
    Steps(2);
    // Made solid, the zone is no longer probed: the pair ends without a further trigger call.
    EXPECT_EQ(log, (Log{"Ball.TriggerExit:Zone"}));
}

// Static colliders sleep in Bullet, which then never refreshes their bounds on its own.
TEST_F(ListeningTest, AStaticColliderMovedByCodeIsMetAtItsNewPlace) {
    GameObject* shelf = Box("Shelf", {20, 0, 0}, {4, 1, 4});
    Steps(1);
    shelf->transform().SetPosition({0, 0, 0});
    Rigidbody* ball = Ball("Ball", {0, 2, 0});
    Listen(&ball->gameObject(), log);
    world.AdvanceSeconds(1.5f);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.05f) << "the ball rests on the moved shelf";
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Ball.CollisionEnter:Shelf");
}

// Standalone colliders are only revisited when their transform (or one above it) changes, or their layer does.
TEST_F(ListeningTest, AStaticColliderFollowsChangesToItselfAndItsParents) {
    struct Case {
        const char* name;
        void (*change)(GameObject& wall, GameObject& holder, GameObject& other);
        float expectedDistance;  // along +z from the origin on layer 8; < 0: no hit
    };
    const Case cases[] = {
        {"moved itself", [](GameObject& w, GameObject&, GameObject&) { w.transform().SetLocalPosition({0, 0, 6}); }, 10.5f},
        {"its parent moved", [](GameObject&, GameObject& h, GameObject&) { h.transform().SetPosition({0, 0, 20}); }, 19.5f},
        {"given another parent",
         [](GameObject& w, GameObject&, GameObject& o) { w.transform().SetParent(&o.transform(), false); }, 29.5f},
    };
    for (const Case& c : cases) {
        GameObject* holder = GameObject::Create("Holder");
        holder->transform().SetPosition({0, 0, 5});
        GameObject* other = GameObject::Create("Other");
        other->transform().SetPosition({0, 0, 30});
        GameObject* wall = Box("Wall", {0, 0, 5}, {4, 4, 1}, 8);
        wall->transform().SetParent(&holder->transform());
        Steps(1);
        c.change(*wall, *holder, *other);
        Steps(1);
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.0f, 1 << 8);
        EXPECT_EQ(found, c.expectedDistance >= 0.0f) << c.name;
        if (found && c.expectedDistance >= 0.0f) {
            EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f) << c.name;
        }
        DestroyImmediate(holder);
        DestroyImmediate(other);
    }
}

TEST_F(ListeningTest, AFloorPutOnALayerTheBallIgnoresLetsItFall) {
    PhysicsWorld::Get().SetLayersCollide(9, 10, false);
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
    ball->gameObject().SetLayer(9);
    world.AdvanceSeconds(0.5f);
    ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    floor->SetLayer(10);
    world.AdvanceSeconds(0.5f);
    EXPECT_LT(ball->transform().position().y, -0.5f);
}

// A wheel keeps its body between steps; it must notice a new parent, a body added or removed.
TEST_F(ListeningTest, AWheelFollowsChangesToTheBodyAboveIt) {
    GameObject* a = GameObject::Create("A");
    Rigidbody* bodyA = a->AddComponent<Rigidbody>();
    GameObject* b = GameObject::Create("B");
    GameObject* wheelObject = GameObject::Create("Wheel", &a->transform());
    auto* wheel = wheelObject->AddComponent<WheelCollider>();
    Steps(1);
    EXPECT_EQ(wheel->attachedRigidbody(), bodyA);
    wheelObject->transform().SetParent(&b->transform());
    EXPECT_EQ(wheel->attachedRigidbody(), nullptr) << "moved under an object with no body";
    Rigidbody* bodyB = b->AddComponent<Rigidbody>();
    EXPECT_EQ(wheel->attachedRigidbody(), bodyB) << "a body added above it";
    bodyB->SetEnabled(false);
    EXPECT_EQ(wheel->attachedRigidbody(), nullptr) << "its body left the world";
    bodyB->SetEnabled(true);
    DestroyImmediate(bodyB);
    EXPECT_EQ(wheel->attachedRigidbody(), nullptr) << "its body was destroyed";
}

}  // namespace
}  // namespace engine
