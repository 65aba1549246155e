// What else reaches a car and its driver: wrecks at the door and under the hero, a quest taking the hero out,
// the quest rules of getting out, and the hand-off's answer to repeated in-car notices.
#include "city/FlyPlayerShooter.h"
#include "city/TrafficCarHealth.h"
#include "engine/core/Log.h"
#include "platform/shooterkit/KitVehicle.h"
#include "quests/QuestObject.h"
#include "quests/QuestsManager.h"
#include "quests/SpeedQuestObject.h"
#include "tests/city/CarTestKit.h"

namespace {

using car_test::CarSceneTest;
using engine::GameObject;

// Checks what ends a drive from outside, what leaving does to quests, and how the hand-off treats
// repeated notices. Wreck events carry a door trigger, which the tests pick with this helper to
// say which car was wrecked; the car needs a VehicleComponents for that. The hero reacts when the
// trigger is the one he stands at or belongs to the car he sits in. Quest flags are static, so the
// quest fixture sets them before a test and clears them after it.
engine::Transform* DoorTrigger(GameObject& car) { return car.GetComponent<VehicleComponents>()->handleTrigger.get(); }

TEST_F(CarSceneTest, AWreckAtTheHerosDoorHidesTheButtonAndOneElsewhereDoesNot) {
    GameObject* taxi = GameObject::Find("ParkedTaxi");
    ASSERT_TRUE(taxi);
    StandAtDoor();
    ASSERT_TRUE(GetInShown());
    // The taxi's trigger differs from the one the hero stands at, so both the button and the
    // remembered trigger must stay as they were.
    TrafficCarHealth::trafficCarDestroyedEv.Raise(DoorTrigger(*taxi));
    EXPECT_TRUE(GetInShown());
    EXPECT_EQ(script->triggeredHandle.get(), DoorTrigger(*car));

    // The disabled event is used here and the destroyed event in the next test, so a hero's own
    // car is covered for both.
    TrafficCarHealth::trafficCarDisabledEv.Raise(DoorTrigger(*car));
    EXPECT_FALSE(GetInShown());
    EXPECT_FALSE(script->triggeredHandle);
}

TEST_F(CarSceneTest, AWreckUnderTheSeatedHeroPutsHimOutFirst) {
    GetIn();
    // The event has to come before the car is switched off. The seated hero is a child of the car,
    // so he would vanish from the active hierarchy with it if he were not taken out first.
    TrafficCarHealth::trafficCarDestroyedEv.Raise(DoorTrigger(*car));
    car->SetActive(false);  // the wreck replaces the car
    world.StepFrames(2);
    EXPECT_FALSE(script->gettingOnCar);
    EXPECT_FALSE(HeroInCar());
    EXPECT_TRUE(hero->activeInHierarchy()) << "not hidden with the car";
    EXPECT_FALSE(DriveVehicles::inVehicle);
    EXPECT_TRUE(manager->playerCamera->isActiveAndEnabled());
    EXPECT_FALSE(manager->vehicleCamera->gameObject().activeSelf());
    EXPECT_FALSE(manager->m_inOutVehicleUI.vehicleControlsUI->activeSelf());
    ASSERT_FALSE(inVehicleNotices.empty());
    EXPECT_FALSE(inVehicleNotices.back().first);
}

TEST_F(CarSceneTest, ACarSwitchedOffUnderTheHeroPutsHimOutBeforeItGoes) {
    GetIn();
    car->SetActive(false);
    // Checked without stepping a frame: the hero must be detached within the SetActive call
    // itself, as no wreck event warns him here.
    EXPECT_TRUE(hero->activeInHierarchy());
    world.StepFrames(2);
    EXPECT_FALSE(script->gettingOnCar);
    EXPECT_TRUE(hero->activeInHierarchy());
    EXPECT_TRUE(manager->playerCamera->isActiveAndEnabled());
}

TEST_F(CarSceneTest, AQuestTakingTheHeroOutClearsInVehicleAndShowsHisMesh) {
    GetIn();
    GameObject* model = &hero->transform().Find("Model")->gameObject();
    // The mesh must be hidden while he is seated, or finding it shown afterwards would say nothing
    // about the exit.
    ASSERT_FALSE(model->activeSelf());
    ASSERT_TRUE(DriveVehicles::inVehicle);
    script->GetOutOfCarAutomatically();  // as a quest manager restores the hero
    world.StepFrames(2);
    EXPECT_FALSE(DriveVehicles::inVehicle);
    EXPECT_TRUE(model->activeSelf());
    EXPECT_FALSE(action->dummyMesh->activeSelf());
    EXPECT_FALSE(HeroInCar());
    EXPECT_FALSE(script->gettingOnCar);
}

// Adds a quest manager, a speed quest and an active quest flag to the car scene. The base SetUp
// runs first because these objects need its world; TearDown clears the static flags, which would
// otherwise leak into other tests.
class QuestRulesTest : public CarSceneTest {
protected:
    QuestsManager* quests = nullptr;
    SpeedQuestObject* speed = nullptr;
    void SetUp() override {
        CarSceneTest::SetUp();
        quests = GameObject::Create("QuestsManager")->AddComponent<QuestsManager>();
        speed = GameObject::Create("SpeedQuest")->AddComponent<SpeedQuestObject>();
        QuestsManager::IsQuestActive = true;
    }
    void TearDown() override {
        QuestsManager::IsQuestActive = false;
        QuestObject::checkpointQuestActivated = false;
        CarSceneTest::TearDown();
    }
};

TEST_F(QuestRulesTest, GettingOutFailsARunningSpeedQuestUnlessTheMostWantedQuestIsOn) {
    for (const bool mostWanted : {false, true}) {
        SCOPED_TRACE(mostWanted);
        // Both values are reset per round because the first round changes them: with mostWanted
        // false, getting out sets failed to true and IsQuestActive to false. The second round must
        // then leave both untouched.
        speed->failed = false;
        QuestsManager::IsQuestActive = true;
        quests->IsMostWantedQuestOn = mostWanted;
        GetIn();
        GetOut();
        EXPECT_EQ(speed->failed, !mostWanted);
        EXPECT_EQ(QuestsManager::IsQuestActive, mostWanted);
        Seconds(2.0f);  // the button back before the next round
    }
}

TEST_F(QuestRulesTest, LeavingAKitVehicleTouchesNoQuest) {
    GameObject* kitCar = GameObject::Create("KitCar");
    auto* vehicle = kitCar->AddComponent<shooter_kit::KitVehicle>();
    GameObject* exitPoint = GameObject::Create("Exit", &kitCar->transform());
    exitPoint->transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    vehicle->exitLocation = &exitPoint->transform();
    // Set on purpose, together with the active quest from SetUp, so that an exit which wrongly ran
    // the city car's quest rules would be seen clearing it.
    QuestObject::checkpointQuestActivated = true;
    DriveVehicles::DriveVehicle(vehicle, hero);
    ASSERT_TRUE(action->IsDriving);
    EXPECT_TRUE(vehicle->isOn());
    DriveVehicles::ExitVehicle(hero);
    world.StepFrames(2);
    EXPECT_FALSE(action->IsDriving);
    EXPECT_FALSE(vehicle->isOn());
    EXPECT_FALSE(speed->failed);
    EXPECT_TRUE(QuestsManager::IsQuestActive);
    EXPECT_TRUE(QuestObject::checkpointQuestActivated);
}

TEST_F(CarSceneTest, ExitingWithoutADriveActionIsAWarningNotACrash) {
    GameObject* stranger = GameObject::Create("Stranger");
    // Drops earlier log lines, so that the warning found below can only come from this exit call.
    engine::Debug::ClearCapture();
    DriveVehicles::ExitVehicle(stranger);
    EXPECT_TRUE(engine::Debug::CapturedContains(
        "Unable to execute exit vehicle command, as specified gameobject does not have the ability to drive "
        "vehicles."));
}

TEST_F(CarSceneTest, ARepeatedInCarNoticeChangesNoControlValue) {
    // Added before the first true notice, since that is when the hand-off picks up the car's gun.
    auto* shooter = car->AddComponent<FlyPlayerShooter>();
    manager->UpdateControlValues(true, &car->transform());
    EXPECT_EQ(manager->m_CurrentVehicleShooting.get(), shooter);
    EXPECT_EQ(car->tag(), "Player");
    const int layer = car->layer();

    GetInOutVehicleManager::accelFwd = 0.4f;
    // A tag put on by hand serves as a marker: if a repeated notice redid the work of the first,
    // the tag would be "Player" again. The 0.4 written to accelFwd does the same for the control
    // values.
    car->SetTag("Marked");
    for (int i = 0; i < 5; ++i) manager->UpdateControlValues(true, &car->transform());
    EXPECT_EQ(car->tag(), "Marked") << "only the first true notice retags the car";
    EXPECT_EQ(car->layer(), layer);
    EXPECT_FLOAT_EQ(GetInOutVehicleManager::accelFwd, 0.4f);
    EXPECT_EQ(manager->m_CurrentVehicleShooting.get(), shooter);

    GetInOutVehicleManager::jump = true;
    manager->UpdateControlValues(false, &car->transform());
    // The out notice replaces the marker too, so the car ends with its traffic tag and not with
    // whatever it carried last.
    EXPECT_EQ(car->tag(), "TrafficCar");
    EXPECT_FLOAT_EQ(GetInOutVehicleManager::accelFwd, 0.0f);
    EXPECT_TRUE(GetInOutVehicleManager::jump) << "the out notice leaves jump alone";
    EXPECT_FALSE(manager->m_CurrentVehicleShooting);
    // The out notice does not clear this static flag, so the test has to do it.
    GetInOutVehicleManager::jump = false;
}

}  // namespace
