// The lesson components on a fixed 1/60 s clock: each ends its step (the controller's fade starts) exactly
// when its lesson says, and not before.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/tutorials/TutorialTestKit.h"
#include "tutorials/CameraPanningTutorial.h"
#include "tutorials/FiringTutorial.h"
#include "tutorials/FlyPlayer.h"
#include "tutorials/MagicAttack.h"
#include "tutorials/RopeDrag.h"
#include "tutorials/ThrowFireBallTutorial.h"
#include "tutorials/TutorialWebThrow.h"

namespace {

using engine::GameObject;

// Each test sets up a lesson by hand and watches the shared controller's fade, which turns on when
// a step ends. Waits come in pairs, one stopping just short of the expected time and one just past
// it.
class TutorialLessonTest : public ::testing::Test {
protected:
    void SetUp() override { world.StepFrames(1); }
    bool Fading() const { return rig.fade->activeSelf(); }

    engine::testing::World world;
    tuttest::ControllerRig rig{3};
};

TEST_F(TutorialLessonTest, OnlyAPositiveSwipeStartsTheCameraCountWhichThenRunsOnItsOwn) {
    struct Swipe {
        const char* axis;
        float value;
        bool counts;
    };
    // Sign and size both matter: -1 and -0.6 do not count, nor does 0.2, while 0.25 does, so a
    // limit shared by both axes lies between 0.2 and 0.25.
    const Swipe cases[] = {{"Mouse X", -1.0f, false}, {"Mouse Y", -0.6f, false}, {"Mouse X", 0.2f, false},
                           {"Mouse Y", 0.25f, true}, {"Mouse X", 1.0f, true}};
    for (const Swipe& c : cases) {
        // A new lesson for each case, since donotRunUpdate stays set once a swipe has counted.
        auto* lesson = GameObject::Create("Camera")->AddComponent<CameraPanningTutorial>();
        lesson->timeAfterPanning = 2.0f;
        lesson->tutorialController = rig.controller;
        world.SetAxis(c.axis, c.value);
        // Only two frames of swipe; the count must then go on with the axis at rest. Two frames
        // and 1.8 s make 1.83 s, short of the 2 s set above, and the next 0.3 s passes it.
        world.StepFrames(2);
        world.SetAxis(c.axis, 0.0f);
        world.AdvanceSeconds(1.8f);
        EXPECT_FALSE(Fading()) << c.axis << " " << c.value;
        world.AdvanceSeconds(0.3f);
        EXPECT_EQ(Fading(), c.counts) << c.axis << " " << c.value;
        EXPECT_EQ(lesson->donotRunUpdate, c.counts);
        engine::DestroyImmediate(&lesson->gameObject());
        // Switched off by hand, or a case that counted could leave the next one looking finished.
        rig.fade->SetActive(false);
    }
}

TEST_F(TutorialLessonTest, AnEarlyFireReleaseResetsTheHoldAndAFullHoldCompletesWithoutARelease) {
    GameObject* crosshair = GameObject::Create("Crosshair");
    auto* lesson = GameObject::Create("Firing")->AddComponent<FiringTutorial>();
    lesson->timeRequiredToQuitShooting = 1.0f;
    lesson->timeRequiredToExitTutorial = 0.5f;
    lesson->objToTurnOffAfterCompletetion.emplace_back(crosshair);

    world.PressButton("Fire", 40);  // 0.67 s, then let go
    world.AdvanceSeconds(0.1f);
    // Had the 0.67 s been kept, the next hold would pass 1 s too early; a release has to bring the
    // count back to zero.
    EXPECT_FLOAT_EQ(lesson->localTime, 0.0f);
    EXPECT_FALSE(lesson->completed);

    world.PressButton("Fire", 63);  // held 1.03 s; the release has not been read yet
    EXPECT_TRUE(lesson->completed);
    EXPECT_FALSE(crosshair->activeSelf());
    EXPECT_FALSE(Fading());
    world.AdvanceSeconds(0.52f);
    EXPECT_TRUE(Fading());
}

TEST_F(TutorialLessonTest, TheFlightTakesFifteenPointOneScaledSecondsAndStandsStillWhenPaused) {
    GameObject* controls = GameObject::Create("FlyControls");
    GameObject* flyUi = GameObject::Create("TutorialFlyUi");
    flyUi->SetActive(false);
    auto* button = GameObject::Create("FlyBtn")->AddComponent<engine::ui::Button>();
    auto* text = GameObject::Create("MoveText")->AddComponent<engine::ui::Text>();
    auto* lesson = GameObject::Create("Fly")->AddComponent<FlyPlayer>();
    lesson->FlyControls = controls;
    lesson->TutorialFlyUi = flyUi;
    lesson->FlyBtn = button;
    lesson->movetxt = text;
    for (int i = 0; i < 4; ++i) lesson->FlyMovebtns[static_cast<std::size_t>(i)] = GameObject::Create("Move" + std::to_string(i));

    lesson->StartShowingUI();
    // The button is locked at once, though it only disappears later, so a second tap cannot start
    // the flight again.
    EXPECT_FALSE(button->interactable());
    world.AdvanceSeconds(4.0f);  // 3.1 s in: the first prompt
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_TRUE(flyUi->activeSelf());
    EXPECT_EQ(text->text, "TAP TO MOVE UP");
    EXPECT_TRUE(lesson->FlyMovebtns[0]->activeSelf());
    EXPECT_FALSE(lesson->FlyMovebtns[1]->activeSelf());

    engine::Time::SetTimeScale(0.0f);
    // More than the whole 15.1 s flight: had the lesson run on real time, the text would have
    // moved on and the step ended.
    world.AdvanceSeconds(20.0f);
    EXPECT_EQ(text->text, "TAP TO MOVE UP");
    EXPECT_FALSE(Fading());
    // The time scale is global, so without this the waits below would not move the lesson either.
    engine::Time::SetTimeScale(1.0f);

    world.AdvanceSeconds(3.0f);  // 7 s
    EXPECT_EQ(text->text, "TAP TO ROTATE LEFT");
    world.AdvanceSeconds(7.95f);  // 14.95 s
    EXPECT_FALSE(Fading());
    EXPECT_EQ(text->text, "TAP TO MOVE DOWN");
    world.AdvanceSeconds(0.25f);
    EXPECT_TRUE(Fading());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(flyUi->activeSelf());
}

TEST_F(TutorialLessonTest, TheRopeDragThrowsTheCrateAndEndsThreePointNineSecondsAfterTheButton) {
    GameObject* button = GameObject::Create("RopeButton");
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({2, 0.5f, 0});
    auto* body = crate->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* lesson = GameObject::Create("RopeDrag")->AddComponent<RopeDrag>();
    lesson->target = &crate->transform();
    lesson->ropeButton = button;

    lesson->DragRope();
    EXPECT_FALSE(button->activeSelf());
    world.AdvanceSeconds(0.35f);
    EXPECT_TRUE(body->isKinematic());
    // The throw comes between 0.35 and 0.45 s after the button; until then the crate stays
    // kinematic.
    world.AdvanceSeconds(0.1f);
    EXPECT_FALSE(body->isKinematic());
    // From 8 m along -x of the lesson (at the origin) to the crate.
    const engine::Vector3 v = body->velocity();
    // From (-8, 0, 0) to (2, 0.5, 0) is 10 along x and 0.5 up, a length of 10.01, so of a speed of
    // 50 about 49.9 lies along x.
    EXPECT_NEAR(v.magnitude(), 50.0f, 1.0f);
    EXPECT_GT(v.x, 45.0f);
    world.AdvanceSeconds(3.35f);  // 3.8 s
    EXPECT_FALSE(Fading());
    world.AdvanceSeconds(0.15f);
    EXPECT_TRUE(Fading());
}

TEST_F(TutorialLessonTest, EachHandThrowsOneFireBallPerEntryIntoTheState) {
    // The prefab's function builds the ball's root, and the rigidbody it adds is what lets the
    // ball be thrown; the bare prefab at the end lacks it.
    engine::Prefab ball{"FireBall", [](GameObject& root) { root.AddComponent<engine::Rigidbody>()->SetUseGravity(false); }};
    GameObject* thrower = GameObject::Create("Thrower");
    // Inactive while it is put together, so the components come to life only when the animator,
    // ball and button are all set.
    thrower->SetActive(false);
    auto* anim = thrower->AddComponent<engine::Animator>("animators/tutorial_robot");
    anim->AddStateBehaviour<ThrowFireBallTutorial>("FireBall");
    auto* lesson = thrower->AddComponent<TutorialWebThrow>();
    lesson->anim = anim;
    lesson->fireBall = ball;
    lesson->webPoint = &GameObject::Create("WebPoint")->transform();
    GameObject* button = GameObject::Create("FireButton");
    lesson->webButton = button;
    thrower->SetActive(true);
    world.StepFrames(1);

    lesson->ThrowWEb();
    EXPECT_FALSE(button->activeSelf());
    world.AdvanceSeconds(1.0f);
    // One entry into the state gives two balls, one for each hand; the second entry below brings
    // the total to 4, so the behaviour has to start afresh each time.
    EXPECT_EQ(lesson->ballsThrown(), 2);
    world.AdvanceSeconds(2.9f);  // 4 s of real time after the right hand's ball
    EXPECT_FALSE(Fading());
    world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(Fading());
    lesson->ThrowWEb();
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(lesson->ballsThrown(), 4);

    lesson->fireBall = engine::Prefab{"Bare", [](GameObject&) {}};
    lesson->ThrowWEb();
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(lesson->ballsThrown(), 4) << "a template without a body is not thrown";
}

TEST_F(TutorialLessonTest, TheSuitChangeEndsOnePointSevenSecondsAfterTheButton) {
    GameObject* button = GameObject::Create("SuitButton");
    auto* lesson = GameObject::Create("Magic")->AddComponent<MagicAttack>();
    lesson->magicBtn = button;
    lesson->playPartical();
    // The button stays until about 0.7 s and the step ends 1 s after that: hidden by 0.75, no fade
    // at 1.65, fade at 1.75.
    world.AdvanceSeconds(0.65f);
    EXPECT_TRUE(button->activeSelf());
    world.AdvanceSeconds(0.1f);
    EXPECT_FALSE(button->activeSelf());
    world.AdvanceSeconds(0.9f);  // 1.65 s
    EXPECT_FALSE(Fading());
    world.AdvanceSeconds(0.1f);
    EXPECT_TRUE(Fading());
}

}  // namespace
