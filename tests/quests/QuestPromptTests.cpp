// The prompts at quest locations and quest vehicles: what each player kind is asked and when the mission
// starts, the continue button held back for the spoken line, the placement at the quest vehicle or the plane,
// the remembered heading, and the prompt ending with the quest.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/FlightSystem.h"
#include "city/PlaneTrigger.h"
#include "city/QuestDriveableVehicle.h"
#include "city/QuestDriveableVehicleTrigger.h"
#include "core/QuestConstantsTQ.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "quests/FlyingToRobotTransformButton.h"
#include "quests/PromptToGoInRobotModeOnLocationReached.h"
#include "quests/PromptToGoRobotWhenGettingInQuestCar.h"
#include "quests/QuestMessageBus.h"
#include "tests/quests/CareerTestKit.h"

namespace {

using career_test::CareerScene;
using engine::GameObject;
using engine::PlayerPrefs;

// Builds a career scene with both quest prompts, the bike-to-robot button and a bike, and counts
// the start-mission messages sent on the bus. Tests set the player's kind, raise the arrival or
// call the trigger handler directly, then step time and read the heading, the dialogue or the
// hero's position. Setting the kind does not tell the prompts anything: a test must also press the
// button or call the switch method. QuestCarScene adds an active quest with its vehicle, and the
// plane test brings its own trigger.
struct PromptScene {
    engine::testing::World world;
    CareerScene scene;
    PromptToGoInRobotModeOnLocationReached* location = nullptr;
    PromptToGoRobotWhenGettingInQuestCar* vehicle = nullptr;
    engine::ui::Button* bikeToRobot = nullptr;
    int missionStarts = 0;
    // The lambda holds this, so the scene must stay where it was built. It is destroyed before the
    // counter it raises, being declared after it.
    engine::Subscription sent;

    // The button and the bike are handed over before Activate, so the prompts find them when they
    // wake. Listening to the bus starts afterwards, and the count covers just what a test does.
    explicit PromptScene(CurrentMode mode) {
        PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
        scene.Build(3, mode);
        bikeToRobot = quest_test::MakeButton("BikeToRobot");
        scene.ui->transformBikeToRobotBtn = &bikeToRobot->gameObject();
        scene.players->bike = GameObject::Create("Bike");
        scene.players->bike->AddComponent<engine::Rigidbody>();
        GameObject* prompts = GameObject::Create("QuestPrompts");
        location = prompts->AddComponent<PromptToGoInRobotModeOnLocationReached>();
        vehicle = prompts->AddComponent<PromptToGoRobotWhenGettingInQuestCar>();
        scene.Activate(world);
        world.StepFrames(1);
        sent = QuestMessageBus::messageSentEvent.Subscribe([this](const std::string& message) {
            // Other messages travel on the same bus, so the text is compared before counting.
            if (message == QuestConstantsTQ::START_MISSION_STRING) ++missionStarts;
        });
    }
    QuestManagerScriptCareerMode& manager() { return *scene.manager; }
    // Writes the state straight into the player manager. Leaving out the car clears the active
    // vehicle, so going back on foot also lets go of the car.
    void Be(PlayerKind kind, GameObject* car = nullptr) {
        scene.players->playerState = kind;
        scene.players->activePlayerVehicle = car;
    }
    engine::Vector3 Hero() const { return scene.players->robot->transform().position(); }
};

// A player on foot or in the flying car starts the mission right away, with no dialogue. On the
// bike or in a car he is asked to get off, and the mission starts 2 s after he has switched.
TEST(LocationPrompt, EachPlayerKindIsAskedItsOwnWayAndTheMissionStartsOnFoot) {
    struct Case {
        const char* name;
        PlayerKind kind;
        bool car;
        const char* prompt;  // dialogue and heading; none starts the mission at once
    };
    for (const Case& c : {Case{"on foot", PlayerKind::robot, false, nullptr},
                          Case{"flying car", PlayerKind::flyingCar, false, nullptr},
                          Case{"bike", PlayerKind::bike, false, "GET OFF THE BIKE"},
                          Case{"car", PlayerKind::car, true, "GET OFF THE CAR"}}) {
        // Each case builds a scene of its own, so the counter and the prompt start fresh.
        PromptScene s(CurrentMode::CAREER);
        s.Be(c.kind, c.car ? GameObject::Create("Car") : nullptr);
        QuestManagerScriptCareerMode::OnLocationReachedEvent.Raise();
        s.world.StepFrames(2);
        if (!c.prompt) {
            EXPECT_EQ(s.missionStarts, 1) << c.name;
            EXPECT_FALSE(s.manager().questUI.IsDialogueShown()) << c.name;
            continue;
        }
        EXPECT_EQ(s.manager().questUI.dialogueText->text, c.prompt) << c.name;
        EXPECT_EQ(s.manager().questUI.HeadingText(), c.prompt) << c.name;
        EXPECT_TRUE(s.location->keepCheckForRobotTransformation) << c.name;
        // Time alone does not start the mission: five seconds is more than twice the wait that
        // follows the switch.
        s.world.AdvanceSeconds(5.0f);
        EXPECT_EQ(s.missionStarts, 0) << c.name << ": not before the switch";
        // The state has to change before the prompt is told of the switch, in the order a real
        // press would have it.
        s.Be(PlayerKind::robot);
        s.location->SwitchedToRobot();
        s.world.AdvanceSeconds(1.9f);
        EXPECT_EQ(s.missionStarts, 0) << c.name;
        s.world.AdvanceSeconds(0.2f);
        EXPECT_EQ(s.missionStarts, 1) << c.name << ": 2 s after the switch";
        // The first switch ended the prompt, so a second call finds nothing waiting, and the count
        // stays at 1 after more than the 2 s wait.
        s.location->SwitchedToRobot();
        s.world.AdvanceSeconds(3.0f);
        EXPECT_EQ(s.missionStarts, 1) << c.name << ": a later press starts nothing";
    }
}

// The switch back to the hero hides the bike's controls, this button among them, in the same click that the
// relay hears: the prompt must still finish.
TEST(LocationPrompt, TheBikeToRobotPressFinishesTheBikePromptThoughTheSwitchHidesTheButton) {
    PromptScene s(CurrentMode::CAREER);
    auto* relay = s.bikeToRobot->gameObject().AddComponent<FlyingToRobotTransformButton>();
    relay->promptScript = s.location;
    // Added first so that it runs first: the button's object is already inactive when the relay's
    // listener below is called.
    s.bikeToRobot->onClick.AddListener([&s] {
        s.Be(PlayerKind::robot);
        s.bikeToRobot->gameObject().SetActive(false);
    });
    s.bikeToRobot->onClick.AddListener([relay] { relay->ButtonClicked(); });
    s.Be(PlayerKind::bike);
    // Shown before the press, so that the hiding during the click is a real change.
    s.bikeToRobot->gameObject().SetActive(true);
    QuestManagerScriptCareerMode::OnLocationReachedEvent.Raise();
    s.world.StepFrames(2);
    ASSERT_TRUE(s.location->keepCheckForRobotTransformation);

    s.bikeToRobot->onClick.Invoke();
    // Checked before any frame runs, so the relay did its work within the click.
    EXPECT_FALSE(s.location->keepCheckForRobotTransformation);
    s.world.AdvanceSeconds(2.1f);
    EXPECT_EQ(s.missionStarts, 1) << "the mission starts 2 s after the switch";
}

TEST(LocationPrompt, TheContinueButtonWaitsForTheSpokenLine) {
    PromptScene s(CurrentMode::CAREER);
    // The clip is given before the arrival, so that its length is known when the wait is set up.
    s.location->getOffBikeClip = engine::AudioClip::Create("bike", 1.5f);
    GameObject& next = s.manager().questUI.dialogueContinueButton->gameObject();
    s.Be(PlayerKind::bike);
    QuestManagerScriptCareerMode::OnLocationReachedEvent.Raise();
    s.world.StepFrames(1);
    EXPECT_FALSE(next.activeSelf());
    // The button is due 2.7 s after the arrival, 1.2 + 1.5. The checks come just before that and
    // about 0.1 s after.
    s.world.AdvanceSeconds(2.6f);
    EXPECT_FALSE(next.activeSelf()) << "1.2 s, then the 1.5 s clip";
    s.world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(next.activeSelf());
}

// A quest with a quest car whose get-in spot is at (10, 0, 0).
struct QuestCarScene : PromptScene {
    QuestScript* quest = nullptr;
    QuestDriveableVehicle* car = nullptr;

    // Wires the chain the prompt follows to place the hero: the active quest, its vehicle, that
    // vehicle's trigger object and the trigger's get-in transform. The heading is shown last, to
    // give the prompt a text to replace and later restore.
    explicit QuestCarScene(CurrentMode mode) : PromptScene(mode) {
        GameObject* carGo = GameObject::Create("QuestCar");
        car = carGo->AddComponent<QuestDriveableVehicle>();
        GameObject* triggerGo = GameObject::Create("QuestTrigger", &carGo->transform());
        auto* trigger = triggerGo->AddComponent<QuestDriveableVehicleTrigger>();
        trigger->getInCarTransform = &GameObject::Create("GetIn")->transform();
        trigger->getInCarTransform->SetPosition({10, 0, 0});
        car->questDriveableVehicleTriggerScript = triggerGo;
        quest = GameObject::Create("Quest")->AddComponent<QuestScript>();
        quest->questVehicle = car;
        vehicle->CacheActiveQuest(quest);
        manager().questUI.ShowHeading("REACH THE TOWER");
    }
    // Calls the handler that a trigger would call, so no physics overlap is needed to enter or
    // leave.
    void IntoTrigger(bool inside) { vehicle->UpdateTriggerStatus(inside, &car->transform()); }
};

// A placement is used up by one press. The first moves the hero to the get-in spot; the second,
// with him at (50, 0, 50), must not pull him back to (10, 0, 0).
TEST(VehiclePrompt, AfterThePlacementACareerTransformPressLeavesTheHeroWhereHeIs) {
    QuestCarScene s(CurrentMode::CAREER);
    s.Be(PlayerKind::bike);
    s.IntoTrigger(true);
    EXPECT_EQ(s.manager().questUI.HeadingText(), "GET OFF THE BIKE");
    EXPECT_TRUE(s.scene.players->bike->GetComponent<engine::Rigidbody>()->isKinematic()) << "the bike is held";
    s.Be(PlayerKind::robot);
    quest_test::Tap(s.bikeToRobot);
    // The hero is moved after a short delay and not within the tap, so the check waits 0.6 s.
    s.world.AdvanceSeconds(0.6f);
    EXPECT_EQ(s.Hero(), engine::Vector3(10, 0, 0)) << "at the get-in spot";
    s.scene.players->robot->transform().SetPosition({50, 0, 50});
    quest_test::Tap(s.bikeToRobot);
    s.world.AdvanceSeconds(1.0f);
    EXPECT_EQ(s.Hero(), engine::Vector3(50, 0, 50));
}

// The prompt listens to both managers' complete and abort events, whichever mode is running. Each
// of the four must cancel the waiting placement.
TEST(VehiclePrompt, ACompletionOrAbortOfEitherManagerEndsAWaitingPrompt) {
    for (int ending = 0; ending < 4; ++ending) {
        QuestCarScene s(CurrentMode::CAREER);
        s.Be(PlayerKind::bike);
        s.IntoTrigger(true);
        // Makes sure a prompt is really waiting; without that, the unmoved hero below would prove
        // nothing.
        ASSERT_TRUE(s.vehicle->keepCheckForRobotTransformation);
        switch (ending) {
            case 0: QuestManagerScriptCareerMode::QuestCompleteEvent.Raise(s.quest); break;
            case 1: QuestManagerScriptCareerMode::OnQuestAbortedEvent.Raise(s.quest); break;
            case 2: QuestManagerScript::QuestCompleteEvent.Raise(s.quest); break;
            case 3: QuestManagerScript::OnQuestAbortedEvent.Raise(s.quest); break;
        }
        s.Be(PlayerKind::robot);
        s.scene.players->robot->transform().SetPosition({50, 0, 50});
        quest_test::Tap(s.bikeToRobot);
        s.world.AdvanceSeconds(1.0f);
        // Had the prompt outlived its quest, the tap would have put him at (10, 0, 0).
        EXPECT_EQ(s.Hero(), engine::Vector3(50, 0, 50)) << ending;
    }
}

// In open-world mode the prompt writes to the open-world manager's heading. It keeps the text it
// replaced and puts it back once the hero comes on foot.
TEST(VehiclePrompt, TheReplacedHeadingComesBackWhenTheHeroOnFootReachesTheTrigger) {
    QuestCarScene s(CurrentMode::OPENWORLD);
    auto* openWorld = GameObject::Create("QuestManager")->AddComponent<QuestManagerScript>();
    openWorld->questUI.headingText = quest_test::MakeText("OWHeading");
    openWorld->questUI.ShowHeading("REACH THE TOWER");
    s.world.StepFrames(1);
    std::vector<bool> raised;
    auto sub = PromptToGoRobotWhenGettingInQuestCar::SwitchedToRobotInCarTriggerEvent.Subscribe(
        [&](bool inside, QuestDriveableVehicle* v) {
            EXPECT_EQ(v, s.car);
            raised.push_back(inside);
        });
    s.Be(PlayerKind::bike);
    s.IntoTrigger(true);
    s.IntoTrigger(false);
    // Leaving the trigger on the bike keeps the request up, so the old heading must survive this
    // step in memory.
    EXPECT_EQ(openWorld->questUI.HeadingText(), "GET OFF THE BIKE") << "leaving on the bike asks again";
    s.Be(PlayerKind::robot);
    s.IntoTrigger(true);
    EXPECT_EQ(openWorld->questUI.HeadingText(), "REACH THE TOWER");
    // Of three trigger calls just the one on foot raised the event: on the bike, neither entering
    // nor leaving told the listeners anything.
    EXPECT_EQ(raised, (std::vector<bool>{true}));
}

// The vehicle being driven is compared with the quest's own. When they are the same there is
// nothing to get out of, so the heading stays and no switch is awaited.
TEST(VehiclePrompt, TheQuestVehicleDrivenIntoItsOwnTriggerGivesNothing) {
    QuestCarScene s(CurrentMode::CAREER);
    s.Be(PlayerKind::car, &s.car->gameObject());
    s.IntoTrigger(true);
    EXPECT_EQ(s.manager().questUI.HeadingText(), "REACH THE TOWER");
    EXPECT_FALSE(s.vehicle->keepCheckForRobotTransformation);
}

// The half second is counted from the hero leaving the bike, not from the button press. He is
// still attached 1 s after the tap and stays put; once detached, he is not moved at 0.4 s but is
// at the boarding spot by 0.6 s.
TEST(VehiclePrompt, TheBikeIntoAPlaneTriggerPutsTheHeroAtTheBoardingSpotHalfASecondAfterHeIsOut) {
    PromptScene s(CurrentMode::CAREER);
    GameObject* planeGo = GameObject::Create("Plane");
    auto* plane = planeGo->AddComponent<FlightSystem>();
    plane->getInPlanePosition = &GameObject::Create("Boarding", &planeGo->transform())->transform();
    plane->getInPlanePosition->SetPosition({-20, 0, 4});
    auto* trigger = GameObject::Create("PlaneTrigger")->AddComponent<PlaneTrigger>();
    trigger->plane = plane;
    s.Be(PlayerKind::bike);
    s.vehicle->UpdatePlaneTriggerStatus(trigger, true);
    EXPECT_EQ(s.manager().questUI.HeadingText(), "GET OFF THE BIKE");
    GameObject* bike = s.scene.players->bike.get();
    // Being a child of the bike is what counts as still on it, even though the player's kind
    // already says robot.
    s.scene.players->robot->transform().SetParent(&bike->transform());
    s.Be(PlayerKind::robot);
    quest_test::Tap(s.bikeToRobot);
    s.world.AdvanceSeconds(1.0f);
    EXPECT_NE(s.Hero(), engine::Vector3(-20, 0, 4)) << "still on the bike";
    // Detaching him starts the wait.
    s.scene.players->robot->transform().SetParent(nullptr);
    s.world.AdvanceSeconds(0.4f);
    EXPECT_NE(s.Hero(), engine::Vector3(-20, 0, 4));
    s.world.AdvanceSeconds(0.2f);
    EXPECT_EQ(s.Hero(), engine::Vector3(-20, 0, 4));
}

}  // namespace
