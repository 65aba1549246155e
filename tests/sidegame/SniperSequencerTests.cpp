// The mission sequencer, the path start at level start, the level start on showing, the aim highlight, the
// hand placement and the designer's markers.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "platform/outline/Outline.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/EnemyPositionGizmo.h"
#include "sidegame/GameManager.h"
#include "sidegame/IkSetter.h"
#include "sidegame/Level3CutScene.h"
#include "sidegame/MoveSplineAction.h"
#include "sidegame/OutlineEnableDisableScript.h"
#include "sidegame/StateController.h"
#include "sidegame/TimeScriptToCompleteLevel.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Makes a path whose points are child objects created in walking order and named by index, such as
// Walk0 and Walk1. The caller gets a plain pointer; the object belongs to the scene.
spline::PathManager* Path(const std::string& name, std::vector<Vector3> points) {
    auto* path = GameObject::Create(name)->AddComponent<spline::PathManager>();
    for (std::size_t i = 0; i < points.size(); ++i)
        GameObject::Create(name + std::to_string(i), &path->transform())->transform().SetPosition(points[i]);
    return path;
}

// Counts its runs and completes its step at once, or when told to.
struct CountingAction : PlugableAction {
    int runs = 0;
    // When false, the step never reports its end, which keeps the controller on it for as long as
    // a test needs.
    bool completeAtOnce = true;
    void DoAction(SniperController::StateController& c) override {
        ++runs;
        // The completion arrives while the controller is still inside its call to DoAction, so the
        // controller must cope with advancing from within a running step.
        if (completeAtOnce) c.OnActionComplete();
    }
};

TEST(SniperSequencerTest, StepsRunInOrderOnceEachAndTheListEnds) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Walker");
    // The controller is inactive until its list is set, so it wakes with both steps known.
    go->SetActive(false);
    auto* controller = go->AddComponent<SniperController::StateController>();
    auto first = std::make_shared<CountingAction>(), second = std::make_shared<CountingAction>();
    controller->action = {first, second};
    go->SetActive(true);
    // Enough frames for both steps and one to spare, so a step that ran again after completing
    // would raise its count above 1.
    world.StepFrames(3);
    EXPECT_EQ(controller->totalLengthOfTheActions, 2);
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(second->runs, 1);
    EXPECT_TRUE(controller->allTasksComplete());
    // One completion too many. The index must stay on the last step, 1 of 0 and 1, since moving on
    // would point past the end of the list.
    controller->OnActionComplete();
    EXPECT_EQ(controller->currentTask, 1) << "a completion after the last step changes nothing";
    EXPECT_TRUE(controller->IsAlive());
}

TEST(SniperSequencerTest, AStepMarkedForEveryFrameRunsEveryFrame) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Walker");
    go->SetActive(false);
    auto* controller = go->AddComponent<SniperController::StateController>();
    auto each = std::make_shared<CountingAction>();
    // This flag makes the controller call the step again in later frames; without it a step runs
    // once and is then waited for.
    each->canCallInUpdate = true;
    each->completeAtOnce = false;
    controller->action = {each};
    go->SetActive(true);
    world.StepFrames(5);
    // Five frames are stepped but four runs are enough, which leaves room for a frame spent on
    // starting. The list stays open because the step never completes.
    EXPECT_GE(each->runs, 4);
    EXPECT_FALSE(controller->allTasksComplete());
}

// Two path steps on one mover: each ends with its own walk, so the second walk is not skipped.
TEST(SniperSequencerTest, TwoPathStepsWalkThePathTwiceBeforeTheListEnds) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Walker");
    go->SetActive(false);
    auto* move = go->AddComponent<spline::splineMove>();
    // The mover must not set off by itself, or a walk would be counted that no step asked for.
    move->onStart = false;
    // At 10 units a second the 5 unit path takes about half a second, which the two waits below
    // are built on.
    move->speed = 10.0f;
    auto* controller = go->AddComponent<SniperController::StateController>();
    controller->splineMove = move;
    controller->wayPointsReference = {Path("Walk", {{0, 0, 0}, {0, 0, 5}})};
    auto step = std::make_shared<MoveSplineAction>();
    // The same action object fills both places, so anything it kept from the first walk would
    // carry over into the second.
    controller->action = {step, step};
    int completions = 0;
    // Counts finished walks at the mover itself, apart from the controller, so a step that ended
    // without walking would show as a difference between the two.
    move->pathCompleted.AddListener([&completions] { ++completions; });
    go->SetActive(true);
    // After 0.7 s the first walk is over and the second is under way. Had the first completion
    // ended both steps, the list would already be complete here.
    world.AdvanceSeconds(0.7f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(controller->currentTask, 1);
    EXPECT_FALSE(controller->allTasksComplete());
    // At 2.2 s in all, the second walk has ended too, and the walker stands on the path's last
    // point, z 5.
    world.AdvanceSeconds(1.5f);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(controller->allTasksComplete());
    EXPECT_NEAR(go->transform().position().z, 5.0f, 1e-3f);
}

TEST(SniperSequencerTest, APathStepWithoutAPathIsSkippedWithoutEndingTheList) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Walker");
    go->SetActive(false);
    auto* controller = go->AddComponent<SniperController::StateController>();
    // The controller has neither a mover nor a path here. The step must return without using them
    // and without reporting completion, so the list stays unfinished.
    controller->action = {std::make_shared<MoveSplineAction>()};
    go->SetActive(true);
    world.StepFrames(2);
    EXPECT_FALSE(controller->allTasksComplete());
}

// Gives each test a level whose start event has not been invoked by the test yet. The level
// manager is configured while inactive so that it wakes with its mode already set.
class SniperLevelStartTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameManager* level = nullptr;
    void SetUp() override {
        GameObject* go = GameObject::Create("Level");
        go->SetActive(false);
        level = go->AddComponent<GameManager>();
        level->modeNoToStartForTesting = 0;
        go->SetActive(true);
    }
};

TEST_F(SniperLevelStartTest, APathStartsOnlyWhenTheLevelStartsAndNotAfterItsStarterIsHidden) {
    // The two rows differ only in whether the patrol is hidden while the level starts. Showing it
    // again afterwards must not make up for the missed start.
    struct Case {
        bool hideFirst;
        bool moves;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Patrol");
        // Placed 3 units to the side of the path's first point, so that a walk onto the path can
        // be told from a jump or from standing still by x alone.
        go->transform().SetPosition({-3, 0, 0});
        auto* move = go->AddComponent<spline::splineMove>();
        // With the mover's own start turned off, movement can come only from the starter reacting
        // to the level.
        move->onStart = false;
        auto* starter = go->AddComponent<Level3CutScene>();
        starter->spline = move;
        starter->pathManger = Path("Street", {{0, 0, 0}, {0, 0, 20}});
        // Lets the starter wake and begin listening before the event is invoked; the check that
        // follows also proves that waking alone moves nothing.
        world.StepFrames(2);
        EXPECT_FALSE(move->isMoving()) << "nothing moves before the level starts";
        if (c.hideFirst) go->SetActive(false);
        level->gameStartedEvent.Invoke();
        if (c.hideFirst) go->SetActive(true);
        world.StepFrames(2);
        EXPECT_EQ(move->isMoving(), c.moves) << "hidden first: " << c.hideFirst;
        if (c.moves) {
            EXPECT_GT(go->transform().position().x, -3.0f) << "it walks onto the path's start first";
        }
        // Both rows invoke the event of the same level, so the first patrol has to be gone before
        // the second row invokes it again.
        engine::Destroy(go);
        world.StepFrames(1);
    }
}

TEST_F(SniperLevelStartTest, ShowingTheStarterStartsTheLevelWithItsCamera) {
    GameObject* go = GameObject::Create("Starter");
    go->SetActive(false);
    auto* script = go->AddComponent<TimeScriptToCompleteLevel>();
    auto* cam = GameObject::Create("LevelCam")->AddComponent<engine::Camera>();
    // Switched off beforehand, so finding it enabled later shows that the script did it.
    cam->SetEnabled(false);
    script->cam = cam;
    int started = 0;
    level->gameStartedEvent.AddListener([&started] { ++started; });
    world.StepFrames(1);
    // Taken after a frame with the starter still hidden, so any start that happened earlier is
    // left out of the comparison.
    const int before = started;
    go->SetActive(true);
    // Checked straight after activation with no frame between, so the level has to start as part
    // of showing the object.
    EXPECT_EQ(started, before + 1);
    EXPECT_TRUE(level->gameStarted);
    EXPECT_TRUE(cam->enabled());
}

// The highlight under the crosshair while zoomed: a sound per new target, again after the aim has left.
TEST(SniperHighlightTest, TheSoundPlaysOncePerNewTargetAndAgainAfterTheAimReturns) {
    engine::testing::World world;
    auto* cam = GameObject::Create("Cam")->AddComponent<engine::Camera>();
    // A view of 20 counts as zoomed and the 60 used at the end does not; the highlight depends on
    // this as well as on the aim.
    cam->fieldOfView = 20.0f;
    // The collider sits on a child tagged Head while the outline sits on the body, so the script
    // has to get from what the aim hits to the outline above it. Normal width 0 and highlighted
    // width 4 make the two states easy to tell apart.
    auto makeTarget = [](const char* name, Vector3 at) {
        GameObject* body = GameObject::Create(name);
        body->transform().SetPosition(at);
        auto* outline = body->AddComponent<outline::Outline>();
        outline->normalWidth = 0.0f;
        outline->highlightedWidth = 4.0f;
        GameObject* head = GameObject::Create("Head", &body->transform());
        head->SetTag("Head");
        head->AddComponent<engine::SphereCollider>();
        return outline;
    };
    outline::Outline* a = makeTarget("A", {0, 0, 10});
    outline::Outline* b = makeTarget("B", {5, 0, 10});
    auto* script = GameObject::Create("Rig")->AddComponent<OutlineEnableDisableScript>();
    script->camera = cam;
    script->audS = script->gameObject().AddComponent<engine::AudioSource>();
    auto aimAt = [&](Vector3 p) { cam->transform().LookAt(p); };

    // The camera stays at one place and only turns. Seen from the origin, B lies about 27 degrees
    // to the side of A, so the aim can never be on both.
    aimAt({0, 0, 10});
    // Several frames on one target: a sound played per frame instead of per new target would count
    // 5 here.
    world.StepFrames(5);
    EXPECT_EQ(script->highlightSounds(), 1) << "aiming at the same target plays once";
    EXPECT_FLOAT_EQ(a->OutlineWidth, 4.0f);
    aimAt({5, 0, 10});
    world.StepFrames(3);
    EXPECT_EQ(script->highlightSounds(), 2);
    EXPECT_FLOAT_EQ(a->OutlineWidth, 0.0f) << "the last target goes back to its normal width";
    EXPECT_FLOAT_EQ(b->OutlineWidth, 4.0f);
    // Points at neither target. Besides restoring B's width, this has to make the script forget B,
    // or the return to B below would stay silent.
    aimAt({-30, 0, 10});
    world.StepFrames(3);
    EXPECT_FLOAT_EQ(b->OutlineWidth, 0.0f);
    aimAt({5, 0, 10});
    world.StepFrames(3);
    EXPECT_EQ(script->highlightSounds(), 3) << "back on the same target after leaving: it plays again";
    cam->fieldOfView = 60.0f;
    // The aim is still on B, so losing the highlight here is due to the view alone, and dropping
    // it adds no sound.
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(b->OutlineWidth, 0.0f) << "not zoomed: no highlight";
    EXPECT_EQ(script->highlightSounds(), 3);
}

TEST(SniperHandsTest, HandsFollowTheirMarksOnlyWithIk) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Gunman");
    auto* anim = go->AddComponent<engine::Animator>();
    auto* ik = go->AddComponent<IkSetter>();
    GameObject* left = GameObject::Create("Left");
    left->transform().SetPosition({-1, 1, 0});
    GameObject* right = GameObject::Create("Right");
    right->transform().SetPosition({1, 1, 0});
    ik->leftHandPosition = &left->transform();
    ik->rightHandPosition = &right->transform();
    world.StepFrames(1);
    // Called by hand, so the test does not depend on when the animator would call it.
    ik->OnAnimatorIK(0);
    EXPECT_FLOAT_EQ(anim->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_FLOAT_EQ(anim->GetIKRotationWeight(engine::AvatarIKGoal::RightHand), 1.0f);
    EXPECT_NEAR(anim->GetIKPosition(engine::AvatarIKGoal::RightHand).x, 1.0f, 1e-5f);
    // Turning it off must write zero weights. Just skipping the work would leave the 1.0 from the
    // call above in the animator, and the hands would stay on their marks.
    ik->useIk = false;
    ik->OnAnimatorIK(0);
    for (auto goal : {engine::AvatarIKGoal::LeftHand, engine::AvatarIKGoal::RightHand}) {
        EXPECT_FLOAT_EQ(anim->GetIKPositionWeight(goal), 0.0f);
        EXPECT_FLOAT_EQ(anim->GetIKRotationWeight(goal), 0.0f);
    }
}

TEST(SniperMarkerTest, TheMarkerTakesItsColourFromItsParentsNumber) {
    engine::testing::World world;
    // Numbers with a colour of their own are sampled at 1, 4 and 8. The numbers 0 and 9 lie just
    // outside, and Spot is no number at all; these three must give white instead of failing.
    const struct {
        const char* parent;
        engine::Color color;
    } cases[] = {{"1", {1, 0, 0, 1}}, {"4", {0.5f, 0.5f, 0.5f, 1}}, {"8", {1, 0, 1, 1}},
                 {"0", {1, 1, 1, 1}}, {"9", {1, 1, 1, 1}},         {"Spot", {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        GameObject* parent = GameObject::Create(c.parent);
        auto* marker = GameObject::Create("Marker", &parent->transform())->AddComponent<EnemyPositionGizmo>();
        // Asked for without stepping a frame, so the colour has to be worked out from the parent's
        // name on the call.
        const engine::Color got = marker->GizmoColor();
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.parent;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.parent;
        EXPECT_FLOAT_EQ(got.b, c.color.b) << c.parent;
    }
}

}  // namespace
