// Trees and poles a car knocks over: pushed once until reset, and put back only when the player is far and
// the prop is off screen.
#include "city/ResetPositionIfOutOfView.h"
#include "city/VehicleCollisionController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/PlayerManager.h"
#include "tests/city/StreetLifeKit.h"

namespace {

using namespace engine;
using street_test::StreetTest;

// The fixture builds a player, a camera, a pole and a car by hand, and Knock passes the pole's
// collider straight to the car's trigger handler, so no driving or overlap has to be simulated.
// The tests then read two pieces of state: a knock sets reset->collided and clears the pole body's
// kinematic flag. A put-back pole shows as collided being false again and the position being the
// one set up here.
class KnockOverTest : public StreetTest {
protected:
    GameObject* player = nullptr;
    Camera* camera = nullptr;
    PlayerManager* players = nullptr;
    GameObject* pole = nullptr;
    Rigidbody* poleBody = nullptr;
    ResetPositionIfOutOfView* reset = nullptr;
    VehicleCollisionController* car = nullptr;

    void SetUp() override {
        Enter();
        player = GameObject::Create("Player");
        GameObject* cam = GameObject::Create("Camera");
        camera = cam->AddComponent<Camera>();
        players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        pole = GameObject::Create("Pole");
        pole->SetTag("treesandpoles");
        pole->AddComponent<BoxCollider>()->SetSize({0.3f, 4.0f, 0.3f});
        poleBody = pole->AddComponent<Rigidbody>();
        // A kinematic body ignores gravity, so the pole stands until a knock clears the flag. With
        // a height of 4 and its centre at y = 2, its foot is at y = 0.
        poleBody->SetIsKinematic(true);
        pole->transform().SetPosition({0.0f, 2.0f, 0.0f});
        reset = pole->AddComponent<ResetPositionIfOutOfView>();
        GameObject* vehicle = GameObject::Create("Car");
        vehicle->transform().SetPosition({-2.0f, 1.0f, 0.0f});
        vehicle->AddComponent<Rigidbody>();
        car = vehicle->AddComponent<VehicleCollisionController>();
        world.StepFrames(1);
        // Written after the first frame, so whatever the components do as they start is over
        // before the manager gets its player and camera.
        players->currentPlayer = &player->transform();
        players->activeCamera = camera;
    }

    void Knock() { car->OnTriggerEnter(*pole->GetComponent<Collider>()); }
};

TEST_F(KnockOverTest, AKnockedPoleIsNotPushedAgainUntilReset) {
    Knock();
    EXPECT_TRUE(reset->collided);
    EXPECT_FALSE(poleBody->isKinematic());
    world.StepFrames(1);
    // This is a copy, so the second knock can't change the value it is compared with.
    const Vector3 after = poleBody->velocity();
    EXPECT_GT(after.magnitude(), 0.0f);
    Knock();
    world.StepFrames(1);
    // The slack of 1 leaves room for what gravity adds in a frame, while a repeated push of any
    // size would go past it.
    EXPECT_LT(poleBody->velocity().magnitude(), after.magnitude() + 1.0f) << "no second push";
}

TEST_F(KnockOverTest, AKnockedPoleResetsOnlyWhenFarAndUnseen) {
    // The distances lie on either side of 50. At 49 the pole is too near even though unseen, at 51
    // in view sight alone holds it back, and only 51 unseen meets both conditions.
    struct Case {
        float distance;
        bool seen;
        bool resets;
    } cases[] = {{49.0f, false, false}, {51.0f, true, false}, {51.0f, false, true}};
    for (const Case& c : cases) {
        // Each case starts from a standing, unknocked pole, because the one before may have left
        // it displaced and marked.
        pole->transform().SetPosition({0.0f, 2.0f, 0.0f});
        poleBody->SetIsKinematic(true);
        reset->collided = false;
        player->transform().SetPosition({c.distance, 0.0f, 0.0f});
        // Looking at the pole from beside the player, or away from it.
        camera->transform().SetPosition({c.distance, 2.0f, 0.0f});
        // For the unseen case at 51 the camera aims at x = 102, which puts the pole at x = 0
        // directly behind it.
        camera->transform().LookAt(c.seen ? Vector3(0.0f, 2.0f, 0.0f) : Vector3(2.0f * c.distance, 2.0f, 0.0f));
        Knock();
        // The fallen pose is set by hand and frozen, so that only a reset can move the pole back
        // to its starting point.
        pole->transform().SetPosition({1.0f, 0.5f, 0.0f});
        poleBody->SetIsKinematic(true);
        world.AdvanceSeconds(1.2f);
        EXPECT_EQ(!reset->collided, c.resets) << c.distance << (c.seen ? " seen" : " unseen");
        EXPECT_EQ(pole->transform().position() == Vector3(0.0f, 2.0f, 0.0f), c.resets);
        world.AdvanceSeconds(3.0f);
        EXPECT_EQ(!reset->collided, c.resets) << "the checks keep their answer";
    }
}

}  // namespace
