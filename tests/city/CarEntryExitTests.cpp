// Getting into and out of the demo's saloon on the fixed clock: the door trigger, the entry with its door and
// double, the seated hand-off, and the exit that leaves the car parked.
#include <cmath>

#include "city/GetInOutVehicleManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/PhysicsTypes.h"
#include "platform/vehiclecam/VehicleCamera.h"
#include "tests/city/CarTestKit.h"

namespace {

using car_test::CarSceneTest;

// Runs the get-in and get-out sequence in simulated time and checks car, hero, cameras and button
// at chosen moments. The hero is placed in the door trigger, a tap or a held key starts the entry,
// and CarStatus goes from 1 to 4 as he takes the seat, then through 5 and 6 as he leaves. Once he
// is seated an in-vehicle notice goes out per frame, and leaving adds a single false one. The
// fixture collects notices in lists, so a test clears the list before the stretch it wants to
// count.
TEST_F(CarSceneTest, StandingInTheDoorTriggerOnlyShowsTheButtonAndRaisesTheAreaNotice) {
    auto* vehicleCamera = manager->vehicleCamera.get();
    StandAtDoor();
    areaNotices.clear();
    const int stepsBefore = counter->steps;
    Seconds(1.0f);
    const int steps = counter->steps - stepsBefore;

    EXPECT_TRUE(GetInShown());
    ASSERT_GT(steps, 40);
    EXPECT_NEAR(static_cast<int>(areaNotices.size()), steps, 1) << "one notice per physics step";
    for (bool in : areaNotices) EXPECT_TRUE(in);
    EXPECT_FALSE(vehicleCamera->gameObject().activeSelf());
    EXPECT_TRUE(manager->playerCamera->isActiveAndEnabled());
    EXPECT_FLOAT_EQ(carBody->mass(), 2500.0f);
    EXPECT_EQ(carBody->constraints(), engine::FreezeAll);
    EXPECT_FALSE(body->enabled());
    EXPECT_FALSE(DriveVehicles::inVehicle);
    EXPECT_TRUE(inVehicleNotices.empty());

    areaNotices.clear();
    StandAway();
    EXPECT_FALSE(GetInShown());
    ASSERT_FALSE(areaNotices.empty());
    EXPECT_FALSE(areaNotices.back());
}

TEST_F(CarSceneTest, GettingInPlaysTheDoorAndSeatOnTimeThenHandsTheCarOverEveryFrame) {
    StandAtDoor();
    ASSERT_TRUE(world.Tap("VehicleHud/GetInCar"));
    // The press is taken by the next physics step in the trigger.
    while (CarStatus() != 1) world.StepFrames(1);
    // The clock starts when the status reaches 1, not at the tap, because the wait for the physics
    // step would otherwise shift the marks below.
    const float t0 = engine::Time::time();
    EXPECT_TRUE(DriveVehicles::inVehicle);
    EXPECT_TRUE(carBody->isKinematic()) << "held still for the entry";

    struct Mark {
        float at;
        int status;
    };
    for (const Mark m : {Mark{0.5f, 1}, Mark{1.5f, 2}, Mark{2.5f, 3}, Mark{3.2f, 4}}) {
        // Advances by what is left until t0 plus the mark, so rounding to whole frames does not
        // add up. If the first stop came at 0.51 s, the next advance is 0.99 s and still ends at
        // 1.5 s.
        Seconds(t0 + m.at - engine::Time::time());
        SCOPED_TRACE(m.at);
        EXPECT_EQ(CarStatus(), m.status);
        if (m.at == 1.5f) {
            EXPECT_NEAR(DoorYaw(), 66.0f, 0.5f) << "the door stands open after 1 s";
        }
        // The marks at 0.5, 1.5 and 2.5 s must see no notice; by the one at 3.2 s the hand-off may
        // have happened.
        if (m.at < 3.0f) {
            EXPECT_TRUE(inVehicleNotices.empty()) << "no hand-off before the seat is taken";
        }
    }
    EXPECT_NEAR(DoorYaw(), 0.0f, 0.5f) << "closed back to its stored angle";
    ASSERT_TRUE(script->isSeated());

    // Seated: the notice every frame, the car a light, free physics car, the hero riding in it.
    EXPECT_TRUE(HeroInCar());
    EXPECT_FLOAT_EQ(carBody->mass(), 800.0f);
    EXPECT_EQ(carBody->constraints(), engine::RigidbodyConstraintsNone);
    EXPECT_FALSE(carBody->isKinematic());
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(manager->vehicleCamera->isActiveAndEnabled());
    EXPECT_EQ(manager->vehicleCamera->target.get(), &car->transform());
    EXPECT_FALSE(manager->playerCamera->gameObject().activeSelf());
    EXPECT_TRUE(manager->m_inOutVehicleUI.vehicleControlsUI->activeSelf());

    // Steering is zeroed on the first hand-off only: a steer set now survives the frames that follow.
    GetInOutVehicleManager::steerAmount = 0.7f;
    // Cleared here so that the 30 frames below must give exactly 30 notices, with none left over
    // from the entry.
    inVehicleNotices.clear();
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(GetInOutVehicleManager::steerAmount, 0.7f);
    // The steering value is static and would carry over into later tests.
    GetInOutVehicleManager::steerAmount = 0.0f;
    ASSERT_EQ(inVehicleNotices.size(), 30u);
    for (const auto& [in, vehicle] : inVehicleNotices) {
        EXPECT_TRUE(in);
        EXPECT_EQ(vehicle, &car->transform());
    }
}

TEST_F(CarSceneTest, GettingOutOpensTheDoorThenLeavesTheCarParkedAndTheButtonBackLater) {
    // The step counter stands in for a traffic script. It is listed before the drive so that the
    // test can see it is still disabled after the hero has left.
    auto* trafficPart = car->AddComponent<car_test::StepCounter>();
    body->carComponentsToDisableDuringDrive = {trafficPart};
    GetIn();
    inVehicleNotices.clear();

    ASSERT_TRUE(world.Tap("VehicleHud/CarControls/GetOutOfCar"));
    const float t0 = engine::Time::time();
    EXPECT_FALSE(DriveVehicles::inVehicle) << "cleared as the exit starts";
    Seconds(1.05f);
    EXPECT_NEAR(DoorYaw(), 66.0f, 0.5f);
    EXPECT_EQ(CarStatus(), 5);
    EXPECT_TRUE(script->gettingOnCar) << "still seated while the double climbs out";
    // Measured from the tap again: 2.1 s lies inside the climb, which runs from 1 s to 2.3 s, so
    // the hero must still count as in the car.
    Seconds(t0 + 2.1f - engine::Time::time());
    EXPECT_EQ(CarStatus(), 6);
    EXPECT_TRUE(script->gettingOnCar);
    // Steps frame by frame to catch the moment the exit ends, and gives up after 30 frames so that
    // a stuck exit fails at the assertion below instead of looping.
    for (int i = 0; i < 30 && script->gettingOnCar; ++i) world.StepFrames(1);
    ASSERT_FALSE(script->gettingOnCar);
    EXPECT_NEAR(engine::Time::time() - t0, 2.3f, 0.05f) << "door 1 s, then 1.3 s of climbing out";
    const float out = engine::Time::time();

    // The extra frames give a late true notice time to arrive; it would then be the last entry and
    // fail the check on back().
    world.StepFrames(10);
    int falseNotices = 0;
    for (const auto& [in, vehicle] : inVehicleNotices)
        if (!in) {
            ++falseNotices;
            EXPECT_EQ(vehicle, &car->transform());
        }
    EXPECT_EQ(falseNotices, 1);
    EXPECT_FALSE(inVehicleNotices.back().first) << "no true notice after the hero is out";
    EXPECT_FALSE(HeroInCar());
    EXPECT_TRUE(hero->transform().Find("Model")->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(carBody->mass(), 2500.0f);
    EXPECT_EQ(carBody->constraints(), engine::FreezeAll);
    EXPECT_FALSE(body->enabled());
    EXPECT_FALSE(trafficPart->enabled()) << "a car once driven stays out of the traffic";
    EXPECT_TRUE(manager->playerCamera->isActiveAndEnabled());
    EXPECT_FALSE(manager->vehicleCamera->gameObject().activeSelf());

    EXPECT_FALSE(GetInButton()->interactable());
    // The two checks sit on either side of the 1.5 s delay, at 1.4 s and about 1.6 s after the
    // exit ended.
    Seconds(out + 1.4f - engine::Time::time());
    EXPECT_FALSE(GetInButton()->interactable());
    Seconds(0.2f);
    EXPECT_TRUE(GetInButton()->interactable()) << "the button comes back 1.5 s after getting out";
}

TEST_F(CarSceneTest, WithoutTheSeatShortcutTheHeroWalksToTheDoorBeforeTheHandOff) {
    script->getInCarWithoutTraversing = false;
    // In the door trigger, but nearest the last walk point: the walk goes on round to the door point.
    engine::Transform* last = car->transform().Find("WayPoint5");
    ASSERT_TRUE(last);
    // Starting 0.3 m from WayPoint5 makes that the first point of the walk, and WayPoint0 the
    // second and last. A walk that always began at the first point of the set would give a
    // different list.
    hero->transform().SetPosition(last->position() + engine::Vector3(0.3f, 0.0f, 0.0f));
    world.StepFrames(3);
    ASSERT_TRUE(world.Tap("VehicleHud/GetInCar"));
    world.StepFrames(3);
    ASSERT_EQ(script->wayPointsList.size(), 2u);
    EXPECT_EQ(script->wayPointsList[0].get(), last);
    EXPECT_EQ(script->wayPointsList[1].get(), car->transform().Find("WayPoint0"));
    EXPECT_TRUE(manager->gettingInCarCamera->enabled());

    Seconds(1.0f);
    EXPECT_TRUE(script->wpTraversed);
    EXPECT_FALSE(script->isTraversing);
    EXPECT_LT(engine::Vector3::Distance(hero->transform().position(),
                                        car->GetComponent<VehicleComponents>()->entrancePoint->position()),
              0.01f)
        << "the walk ends at the car's entrance point";
    // Waits for the seat for at most 240 frames, since the walk's length shifts the start of the
    // entry and a fixed wait would depend on it.
    for (int i = 0; i < 60 * 4 && !script->isSeated(); ++i) world.StepFrames(1);
    EXPECT_TRUE(script->isSeated());
    EXPECT_FALSE(manager->gettingInCarCamera->enabled());
}

TEST_F(CarSceneTest, ACarWithoutAWalkSetCountsAsWalked) {
    script->getInCarWithoutTraversing = false;
    // With no walk set there are no points to reach, so the entry must mark the walk as done at
    // once or it would wait for good.
    car->GetComponent<VehicleComponents>()->m_VehicleWayPoints = nullptr;
    GetIn();
    EXPECT_TRUE(script->wpTraversed);
    EXPECT_TRUE(script->wayPointsList.empty());
}

TEST_F(CarSceneTest, HoldingFInSimpleModeEntersWithoutTheButton) {
    manager->controlMode = ControlMode::simple;
    StandAtDoor();
    // Standing in the trigger first without the key shows that simple mode does not enter by
    // itself; otherwise the check after the key press would prove little.
    Seconds(0.5f);
    EXPECT_FALSE(DriveVehicles::inVehicle) << "standing there is not asking";
    engine::InputInjector::PressKey(engine::KeyCode::F);
    // The key is held rather than tapped within one frame, so that several physics steps in the
    // trigger see it down.
    Seconds(0.2f);
    engine::InputInjector::ReleaseKey(engine::KeyCode::F);
    EXPECT_TRUE(DriveVehicles::inVehicle);
    EXPECT_EQ(CarStatus(), 1);
}

TEST_F(CarSceneTest, DrivingMovesTheCarAndItStaysWhereItIsLeft) {
    GetIn();
    const engine::Vector3 start = car->transform().position();
    world.SetAxis("Vertical", 1.0f);
    Seconds(3.0f);
    world.SetAxis("Vertical", 0.0f);
    EXPECT_GT(engine::Vector3::Distance(car->transform().position(), start), 5.0f);
    EXPECT_GT(body->CurrentSpeed(), 5.0f);
    GetOut();
    // Read after the exit has finished, so any rolling while the hero climbs out is not counted;
    // from here on the car may shift less than 5 cm in 2 s.
    const engine::Vector3 parked = car->transform().position();
    Seconds(2.0f);
    EXPECT_LT(engine::Vector3::Distance(car->transform().position(), parked), 0.05f);
}

// The side-quest starts and the minimap take the driven car by its "Player" tag.
TEST_F(CarSceneTest, TheDrivenCarCarriesThePlayerTagAndGetsItsOwnBackWhenLeft) {
    const std::string own = car->tag();
    // If the car already had the "Player" tag, the checks on taking and returning it would pass
    // without any retagging.
    ASSERT_NE(own, "Player");
    GetIn();
    world.StepFrames(2);
    EXPECT_EQ(car->tag(), "Player");
    GetOut();
    world.StepFrames(2);
    EXPECT_EQ(car->tag(), own);
}

}  // namespace
