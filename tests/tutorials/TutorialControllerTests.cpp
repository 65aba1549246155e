// The tutorial's step protocol: one fade per change of step, the end of the tutorial, the lesson buttons
// and the step list's ends.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "platform/camerarig/VirtualCamera.h"
#include "tests/tutorials/TutorialTestKit.h"
#include "tutorials/TutorialStepsDocument.h"

namespace {

using tuttest::ControllerRig;
using tuttest::kFadeSeconds;

// The fixture holds just the world, because the tests need rigs with different step counts and
// settings. A rig is a local of its test and is therefore destroyed before the world.
class TutorialControllerTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

// The second completion arrives three frames into the fade and must be swallowed, leaving the
// index at 1 and not 2. The completion after the fade then moves it to 2, which shows that the
// block is lifted once a fade ends.
TEST_F(TutorialControllerTest, CompletionsWithinOneFadeAdvanceOnceAndTheNextStepShows) {
    ControllerRig rig(3);
    world.StepFrames(1);
    ASSERT_EQ(rig.controller->currentIndex, 0);
    rig.controller->CurrentIndexCompleted();
    world.StepFrames(3);
    rig.controller->CurrentIndexCompleted();  // the fade is already running
    world.AdvanceSeconds(kFadeSeconds);
    EXPECT_EQ(rig.controller->currentIndex, 1);
    EXPECT_TRUE(rig.controller->dataHolder[0].isComplete);
    EXPECT_FALSE(rig.stepObjects[0]->activeSelf());
    EXPECT_TRUE(rig.stepObjects[1]->activeSelf());
    EXPECT_FALSE(rig.fade->activeSelf()) << "the fade-out's event switches the image off";
    // The rig leaves the heading text unset, so the step change above also shows that the
    // controller copes without one.
    EXPECT_EQ(rig.controller->headingText, nullptr);

    rig.controller->CurrentIndexCompleted();
    world.AdvanceSeconds(kFadeSeconds);
    EXPECT_EQ(rig.controller->currentIndex, 2);
}

TEST_F(TutorialControllerTest, TheStepPanelAndNarrationComeASecondAfterTheStep) {
    ControllerRig rig(2);
    world.StepFrames(1);
    // UpdateIndex is called directly, so no fade adds to the timing. The panel is checked at 0.9 s
    // and again at 1.1 s, either side of the one-second delay.
    rig.controller->UpdateIndex();
    EXPECT_FALSE(rig.panel->activeSelf());
    world.AdvanceSeconds(0.9f);
    EXPECT_FALSE(rig.panel->activeSelf());
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(rig.panel->activeSelf());
}

TEST_F(TutorialControllerTest, ACompletionOnAStepAlreadyCompleteDoesNothing) {
    ControllerRig rig(2, [](TutorialController& c) { c.dataHolder[0].isComplete = true; });
    world.StepFrames(1);
    rig.controller->CurrentIndexCompleted();
    // A whole fade is waited out, so an advance started by mistake would have finished and changed
    // the index.
    world.AdvanceSeconds(kFadeSeconds);
    EXPECT_FALSE(rig.fade->activeSelf());
    EXPECT_EQ(rig.controller->currentIndex, 0);
}

// The index is set to 2 before the controller's first frame. Starting resets it to 0 unless
// testing is on, in which case the chosen step is kept.
TEST_F(TutorialControllerTest, TestingKeepsTheIndexSetOnTheSceneObject) {
    for (bool testing : {false, true}) {
        ControllerRig rig(4, [testing](TutorialController& c) {
            c.testing = testing;
            c.currentIndex = 2;
        });
        world.StepFrames(1);
        EXPECT_EQ(rig.controller->currentIndex, testing ? 2 : 0) << "testing " << testing;
        // The root is destroyed in each round because a controller that is still alive keeps the
        // static instance from the next one.
        engine::DestroyImmediate(rig.root);
    }
}

// The panel is due 4 s after the first call: 2.0 + 1.9 = 3.9 s is too early and 4.1 s is past it.
// The second call at 2.0 s must not raise the event, write the preference or restart the wait.
TEST_F(TutorialControllerTest, TheTutorialCompletesOnceWithThePanelFourSecondsAfterTheFirstCall) {
    ControllerRig rig(2);
    int raised = 0;
    rig.controller->eventOnAllTutorialComplete.AddListener([&raised] { ++raised; });
    world.StepFrames(1);
    rig.controller->TutorialCompleted();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialDone", 0), 1);
    engine::PlayerPrefs::SetInt("TutorialDone", 7);  // a second write would show
    world.AdvanceSeconds(2.0f);
    rig.controller->TutorialCompleted();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialDone", 0), 7);
    world.AdvanceSeconds(1.9f);
    EXPECT_FALSE(rig.complete->activeSelf());
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(rig.complete->activeSelf());
    // The panel is hidden by hand so that a second showing would be visible. One scheduled by the
    // second call would fall due at 6 s, and the wait below runs to 7.1 s.
    rig.complete->SetActive(false);
    world.AdvanceSeconds(3.0f);
    EXPECT_FALSE(rig.complete->activeSelf()) << "the second call scheduled no second panel";
}

// The three lesson buttons complete their step after different delays, and the fade comes on top:
// 3 s for the music button, 3.5 s for getting in and 2 s for getting out. The steps are taken in
// that order, from index 0 to 3.
TEST_F(TutorialControllerTest, TheMusicButtonCountsOneClickAndTheCarButtonsLockAfterOne) {
    ControllerRig rig(4);
    auto* getIn = engine::GameObject::Create("GetIn")->AddComponent<engine::ui::Button>();
    auto* getOut = engine::GameObject::Create("GetOut")->AddComponent<engine::ui::Button>();
    // The controller's fields hold game objects, not buttons, so locking has to reach the Button
    // component on them.
    rig.controller->getInCarBtn = &getIn->gameObject();
    rig.controller->getoutCarBtn = &getOut->gameObject();
    world.StepFrames(1);

    // If all three clicks counted, the later ones could complete further steps. The extra 5 s
    // below gives them time to do so.
    for (int i = 0; i < 3; ++i) rig.controller->ChangeMusicButtonClicked();
    world.AdvanceSeconds(3.0f + kFadeSeconds);
    EXPECT_EQ(rig.controller->currentIndex, 1);
    world.AdvanceSeconds(5.0f);
    EXPECT_EQ(rig.controller->currentIndex, 1) << "later clicks scheduled nothing";

    // The lock is checked before time moves on, so it has to take effect in the call itself and
    // not when the step completes.
    rig.controller->GetInCarCalled();
    EXPECT_FALSE(getIn->interactable());
    world.AdvanceSeconds(3.5f + kFadeSeconds);
    EXPECT_EQ(rig.controller->currentIndex, 2);
    rig.controller->GetOutCarCalled();
    EXPECT_FALSE(getOut->interactable());
    world.AdvanceSeconds(2.0f + kFadeSeconds);
    EXPECT_EQ(rig.controller->currentIndex, 3);
}

// With a single step, completing it leaves the index at 1, equal to the number of steps and so
// past the last valid one. Calls made in that state must neither read a step nor start a fade.
TEST_F(TutorialControllerTest, PastTheLastStepNothingShowsAndNothingBreaks) {
    ControllerRig rig(1);
    world.StepFrames(1);
    rig.controller->UpdateTutorialText();  // no step after the only one
    rig.controller->CurrentIndexCompleted();
    world.AdvanceSeconds(kFadeSeconds);
    EXPECT_EQ(rig.controller->currentIndex, 1);
    EXPECT_FALSE(rig.stepObjects[0]->activeSelf());
    rig.controller->CurrentIndexCompleted();  // no step to complete
    world.AdvanceSeconds(kFadeSeconds);
    EXPECT_EQ(rig.controller->currentIndex, 1);
    EXPECT_FALSE(rig.fade->activeSelf());
    world.AdvanceSeconds(1.5f);
    EXPECT_FALSE(rig.panel->activeSelf());
}

// The two later steps share one mark. Step 1 sets changePositionOfPlayerObject and moves the
// player, while step 2 leaves it off and moves the controller's own object.
TEST_F(TutorialControllerTest, AStepMovesThePlayerObjectOrTheControllerToItsPosition) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    mark->transform().SetPosition({3, 0, 9});
    ControllerRig rig(3, [&](TutorialController& c) {
        c.playerObject = player;
        c.dataHolder[1].characterPosition = &mark->transform();
        c.dataHolder[1].changePositionOfPlayerObject = true;
        c.dataHolder[2].characterPosition = &mark->transform();
    });
    int started = 0;
    rig.controller->dataHolder[1].invokeEvent = true;
    rig.controller->dataHolder[1].eventToInvoke.AddListener([&started] { ++started; });
    world.StepFrames(1);
    // FadeComplete is called directly to skip the fade. Each call advances one step and applies
    // the new step's position at once, so the first enters step 1 and the second step 2.
    rig.controller->FadeComplete();
    EXPECT_EQ(player->transform().position(), engine::Vector3(3, 0, 9));
    EXPECT_EQ(started, 1);
    rig.controller->FadeComplete();
    EXPECT_EQ(rig.root->transform().position(), engine::Vector3(3, 0, 9));
}

// The second rig is built while the first is alive and does not take the instance. Destroying the
// first clears it to null instead of passing it to the second, and the third then takes the empty
// place.
TEST_F(TutorialControllerTest, InstanceGoesWithItsSceneAndALaterControllerTakesIt) {
    auto first = std::make_unique<ControllerRig>(1);
    ControllerRig second(1);
    EXPECT_EQ(TutorialController::Instance(), first->controller);
    engine::DestroyImmediate(first->root);
    EXPECT_EQ(TutorialController::Instance(), nullptr);
    ControllerRig third(1);
    EXPECT_EQ(TutorialController::Instance(), third.controller);
}

TEST_F(TutorialControllerTest, TheRigReadsItsAxesThroughTheController) {
    ControllerRig rig(1);
    world.SetAxis("Mouse X", 0.7f);
    world.StepFrames(1);
    ASSERT_TRUE(platform::camerarig::VirtualCamera::GetInputAxis);
    EXPECT_FLOAT_EQ(platform::camerarig::VirtualCamera::ReadInputAxis("Mouse X"), 0.7f);
    // The input hook is static and would outlive the controller, so it has to be cleared when the
    // controller is destroyed. Otherwise the camera would go on reading its axes through an object
    // that no longer exists.
    engine::DestroyImmediate(rig.root);
    EXPECT_FALSE(platform::camerarig::VirtualCamera::GetInputAxis);
}

TEST(TutorialStepsDocumentTest, BadDocumentsKeepTheDefaultsAndUnknownObjectsAreLeftOut) {
    engine::testing::World world;
    // The texts are an empty document, one with an array at the top, one whose two sections have
    // the wrong types, and one with a string where a number belongs. None may throw, and each
    // leaves the default speed and no steps.
    for (const char* text : {"", "[1,2]", "{\"timings\": 5, \"steps\": {}}", "{\"timings\": {\"speed\": \"fast\"}}"}) {
        const TutorialStepsDocument doc = TutorialStepsDocument::Parse(text, "test");
        EXPECT_TRUE(doc.steps.empty()) << text;
        EXPECT_FLOAT_EQ(doc.timings.speed, TutorialTimings{}.speed) << text;
    }
    const TutorialStepsDocument doc = TutorialStepsDocument::Parse(
        R"({"timings": {"timeAfterPanning": 3.5},
            "steps": [{"lesson": "Camera", "heading": "LOOK", "text": "SWIPE", "objects": ["Known", "Missing", 4]}, 7]})",
        "test");
    // One bad entry does not spoil the rest: the number 7 in the step list is dropped while the
    // step beside it is kept, so one step remains.
    EXPECT_FLOAT_EQ(doc.timings.timeAfterPanning, 3.5f);
    ASSERT_EQ(doc.steps.size(), 1u);
    engine::GameObject* known = engine::GameObject::Create("Known");
    // Names become objects through the lookup passed in. Of the three entries Known is found,
    // Missing gives null and 4 is not a name, so a single object is bound.
    const TutorialDataHolder step = TutorialStepsDocument::Bind(
        doc.steps[0], [known](const std::string& name) { return name == "Known" ? known : nullptr; });
    EXPECT_EQ(step.heading, "LOOK");
    ASSERT_EQ(step.obj.size(), 1u);
    EXPECT_EQ(step.obj[0].get(), known);
    EXPECT_EQ(doc.Find("Nope"), nullptr);
}

}  // namespace
