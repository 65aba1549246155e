// The legacy clip player posing a rigid-part figure: the clip playing shows its pose clip on the bones (the
// hand carried by its forearm), the last pose holds while nothing plays, and bad names or files only log.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigurePose.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

// A small figure description shared by the fixture and the wiring test. The pose files supply the
// movement; this gives just the body.
constexpr const char* kBody = R"({"proportions": {"height": 1.8},
  "colours": {"head": "#c0a080", "torso": "#303050", "arms": "#303050", "hands": "#202020", "legs": "#202020",
              "feet": "#101010"}})";

// Builds a figure with a clip player and the component that links the two. Automatic play is off,
// so the figure stays at rest until a test plays a clip.
class AnimationPoseTest : public ::testing::Test {
protected:
    testing::World world;
    GameObject* owner = nullptr;
    Animation* anim = nullptr;
    FigurePose* pose = nullptr;
    Transform* hand = nullptr;
    Transform* forearm = nullptr;
    Transform* leg = nullptr;

    void SetUp() override {
        owner = GameObject::Create("Walker");
        BuildFigure(*owner, FigureModel::Parse(kBody, "test"));
        pose = owner->AddComponent<FigurePose>();
        anim = owner->AddComponent<Animation>();
        anim->playAutomatically = false;
        // The last argument names the pose clip, which differs from the name the clip is played
        // by. Tests play "walk" and expect "hero_walk" to be shown.
        anim->AddClip("walk", 1.0f, WrapMode::Loop, "hero_walk");
        anim->AddClip("punch", 0.5f, WrapMode::Once, "hero_punch");
        owner->AddComponent<AnimationPose>();  // finds both itself
        hand = owner->transform().Find("Figure/Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand");
        // Guards against a failed lookup, so a changed bone path ends in the assertion below and
        // not in a null access.
        forearm = hand ? hand->parent() : nullptr;
        leg = owner->transform().Find("Figure/Hips/LeftUpperLeg");
        ASSERT_TRUE(hand && forearm && leg);
    }

    // Plays `clip` for `frames` frames; how far the hand travelled, checking every frame that it stays where
    // its forearm carries it.
    float HandTravel(const char* clip, int frames) {
        EXPECT_TRUE(anim->Play(clip));
        // The hand's place relative to the forearm is taken once, before moving. Carrying it
        // through the forearm's transform on each frame must give the hand's world position,
        // otherwise the hand has come loose from the arm.
        const Vector3 handLocal = hand->localPosition();
        Vector3 previous = hand->position();
        float travelled = 0.0f;
        for (int i = 0; i < frames; ++i) {
            world.StepFrames(1);
            EXPECT_LT(Vector3::Distance(hand->position(), forearm->TransformPoint(handLocal)), 1e-4f);
            // Adds up the path frame by frame. A looping swing can end close to where it began, so
            // the distance between start and end could be almost nothing.
            travelled += Vector3::Distance(hand->position(), previous);
            previous = hand->position();
        }
        return travelled;
    }
};

TEST_F(AnimationPoseTest, ThePlayingClipMovesTheLimbsThroughItsPoseClip) {
    world.StepFrames(1);
    // One frame has run with no clip playing, so this is the rotation of the untouched figure.
    const Quaternion rest = leg->localRotation();
    EXPECT_GT(HandTravel("walk", 30), 0.1f);
    EXPECT_EQ(pose->shownClip(), "hero_walk");
    EXPECT_GT(Quaternion::Angle(rest, leg->localRotation()), 5.0f) << "the legs stride";

    // Twenty frames are a third of a second, so the half-second punch is still running when its
    // pose is checked.
    EXPECT_GT(HandTravel("punch", 20), 0.3f) << "switching clips switches the pose";
    EXPECT_EQ(pose->shownClip(), "hero_punch");

    // The punch ran out (Once): nothing plays, and the figure holds the pose it reached.
    world.StepFrames(20);
    ASSERT_FALSE(anim->isPlaying());
    const Vector3 held = hand->position();
    world.StepFrames(10);
    EXPECT_LT(Vector3::Distance(hand->position(), held), 1e-5f);
}

TEST_F(AnimationPoseTest, AnUnknownClipOrAMissingPoseFileLogsAndNeverBreaksTheFigure) {
    anim->AddClip("salute", 1.0f, WrapMode::Loop, "no_such_pose");
    anim->AddClip("wave", 1.0f, WrapMode::Loop);  // no pose named: its own name, which no file has
    // Puts the legs well away from rest first, so that both a continued walk and a return to rest
    // can be seen below.
    HandTravel("walk", 20);
    const Quaternion striding = leg->localRotation();

    EXPECT_FALSE(anim->Play("dance"));
    world.StepFrames(5);
    EXPECT_TRUE(Debug::CapturedContains("dance could not be played"));
    EXPECT_TRUE(anim->IsPlaying("walk")) << "an unknown clip leaves the playing one on";
    EXPECT_EQ(pose->shownClip(), "hero_walk");
    // The leg has turned further since the refused call, so the walk is really moving on and not
    // just reported as playing.
    EXPECT_GT(Quaternion::Angle(striding, leg->localRotation()), 1.0f);

    struct Case {
        const char* clip;
        const char* logged;
    } cases[] = {{"salute", "animations/no_such_pose"}, {"wave", "animations/wave"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        ASSERT_TRUE(anim->Play(c.clip));
        world.StepFrames(3);
        EXPECT_TRUE(Debug::CapturedContains(c.logged));
        // A clip whose pose file cannot be loaded still plays, but the figure goes back to rest
        // and does not keep the pose of the clip before. Identity is the leg's rest rotation.
        EXPECT_LT(Quaternion::Angle(leg->localRotation(), Quaternion::identity), 1e-3f) << "the rest pose";
    }
}

// Leaves out the figure in one case and the clip player in the other. The component needs both and
// has to say which one it lacks.
TEST(AnimationPoseWiringTest, WithoutAFigureOrAClipPlayerItLogsOnceAndDoesNothing) {
    testing::World world;
    struct Case {
        bool clips;
        bool figure;
        const char* logged;
    } cases[] = {{true, false, "no figure to pose"}, {false, true, "no clip player"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Empties the captured log so that lines from the previous case are not counted in this
        // one.
        Debug::ClearCapture();
        GameObject* go = GameObject::Create("Lonely");
        if (c.figure) {
            BuildFigure(*go, FigureModel::Parse(kBody, "test"));
            go->AddComponent<FigurePose>();
        }
        if (c.clips) go->AddComponent<Animation>()->AddClip("walk", 1.0f, WrapMode::Loop, "hero_walk");
        go->AddComponent<AnimationPose>();
        // Five frames would give five lines if the complaint were made on each update.
        world.StepFrames(5);
        int lines = 0;
        for (const auto& line : Debug::Captured()) lines += line.text.find(c.logged) != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
}

}  // namespace
}  // namespace engine
