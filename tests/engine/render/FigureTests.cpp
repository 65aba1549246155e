/*
 * Follows a body figure from its text description to the moving, drawn result. A description is
 * parsed into a model, the builder turns the model into a tree of parts under an owner object, and
 * a pose component then turns the bones by a clip, chosen by an animator's state or set by hand. A
 * level-of-detail group on the figure's root swaps the detailed parts for one shape at a distance.
 * Faulty input is expected to leave a log message and a usable fallback: a placeholder figure, a
 * clip without the bad bones, or the rest pose.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigureClip.h"
#include "engine/render/FigurePose.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/Resources.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

// The smallest complete description used here, and a template: tests cut and replace exact
// fragments of it, spaces included, and add fields before its last character, which must stay the
// closing brace.
constexpr const char* kGood = R"({"palette": {"suit": "#c01a1e"},
  "proportions": {"height": 1.8},
  "colours": {"head": "suit", "torso": "suit", "arms": "suit", "hands": "#202020", "legs": "suit", "feet": "#202020"}})";

TEST(FigureModelTest, EveryShippedDescriptionLoadsAndBuildsABodyWithItsBones) {
    testing::World world;
    int files = 0;
    // Files are found by listing the folder, so a newly added model is covered without touching
    // the test.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::assetRoot() + "/models")) {
        const std::string stem = entry.path().stem().string();
        SCOPED_TRACE(stem);
        ++files;
        const FigureModel model = FigureModel::Load("models/" + stem);
        EXPECT_FALSE(model.placeholder);
        GameObject* owner = GameObject::Create(stem);
        auto* animator = owner->AddComponent<Animator>();
        const FigureBuild build = BuildFigure(*owner, model);
        // Head, neck, torso, pelvis, and per side three arm and three leg parts.
        EXPECT_GE(build.parts, 16);
        for (HumanBodyBones bone : {HumanBodyBones::Head, HumanBodyBones::LeftHand, HumanBodyBones::RightLowerArm,
                                    HumanBodyBones::LeftFoot, HumanBodyBones::Hips})
            EXPECT_NE(animator->GetBoneTransform(bone), nullptr) << HumanBodyBoneName(bone);
    }
    // Guards against a pass with nothing checked, since an empty folder would skip the loop.
    EXPECT_GE(files, 8);
    EXPECT_FALSE(Debug::CapturedContains("placeholder"));
}

TEST(FigureModelTest, AccessoriesAddPartsAndUnknownOnesAreSkipped) {
    testing::World world;
    std::string text = kGood;
    // Goes in just before the closing brace. Of the three accessories only the cape survives: the
    // jetpack is no known kind, and the mask names a colour that the palette lacks. Unlike a fault
    // in a body part, a bad accessory does not turn the whole model into a placeholder.
    text.insert(text.size() - 1, R"(, "accessories": [{"kind": "cape"}, {"kind": "jetpack"}, {"kind": "mask", "colour": "nope"}])");
    const FigureModel model = FigureModel::Parse(text, "test");
    ASSERT_FALSE(model.placeholder);
    ASSERT_EQ(model.accessories.size(), 1u);
    EXPECT_EQ(model.accessories[0].kind, "cape");
    EXPECT_TRUE(Debug::CapturedContains("unknown accessory \"jetpack\""));
    GameObject* owner = GameObject::Create("Caped");
    BuildFigure(*owner, model);
    // The path fixes where the cape hangs: under the chest, so it moves with the upper body.
    EXPECT_NE(owner->transform().Find("Figure/Hips/Spine/Chest/Cape"), nullptr);
}

TEST(FigureModelTest, AFaultyDescriptionLogsAndBuildsOneMarkedShape) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    const std::string good = kGood;
    // Swaps the first match of a fragment in the good text. If the fragment is not there, find
    // gives npos and replace throws std::out_of_range, so a change to kGood that breaks a case
    // shows up at once.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Each entry spoils one thing and names a piece of the message it must log. Renaming "feet" to
    // "shoes" leaves the feet without a colour, the "g" in the palette entry is no hex digit, and
    // a size of zero is refused like a negative one. The last text breaks off in the middle and
    // does not parse at all.
    const Case cases[] = {
        {"missing part", replaced(R"("feet": "#202020")", R"("shoes": "#202020")"), "part \"feet\" has no colour"},
        {"unknown colour", replaced(R"("arms": "suit")", R"("arms": "teal")"), "part \"arms\" has an unknown colour"},
        {"bad hex", replaced(R"("#c01a1e")", R"("#c01a1g")"), "palette entry \"suit\""},
        {"negative size", replaced(R"("height": 1.8)", R"("height": -1.8)"), "size \"height\" is not a positive"},
        {"zero size", replaced(R"("height": 1.8)", R"("height": 1.8, "headSize": 0)"), "size \"headSize\""},
        {"size as text", replaced(R"("height": 1.8)", R"("height": "tall")"), "size \"height\""},
        {"no colours", R"({"name": "x"})", "has no colours"},
        {"not an object", "[1, 2]", "is not an object"},
        {"not json", "{\"colours\": ", "placeholder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::World world;
        const FigureModel model = FigureModel::Parse(c.text, "models/test");
        EXPECT_TRUE(model.placeholder);
        EXPECT_TRUE(Debug::CapturedContains(c.logged));
        GameObject* owner = GameObject::Create("Broken");
        const FigureBuild build = BuildFigure(*owner, model);
        EXPECT_EQ(build.parts, 1);
        EXPECT_NE(owner->transform().Find("Figure/Placeholder"), nullptr);
    }
    testing::World world;
    // A description that cannot be found ends the same way as a faulty one: a placeholder model,
    // not an exception.
    EXPECT_TRUE(FigureModel::Load("models/no_such_figure").placeholder);
}

TEST(FigureClipTest, SamplesBetweenKeysHoldsTheEndsAndDropsBadBones) {
    testing::World world;
    // A key is a time followed by three angles. "RightHand" is dropped because its key is one
    // number short, and "LeftFoot" because its time is 1.5, where the accepted keys run from 0 to
    // 1.
    const auto clip = FigureClip::Parse(R"({"loop": false, "bones": {
        "LeftUpperArm": [[1, 90, 0, 0], [0, -30, 0, 0], [0.5, 30, 10, 0]],
        "Tail": [[0, 1, 2, 3]],
        "RightHand": [[0, 1, 2]],
        "LeftFoot": [[1.5, 1, 2, 3]]}})",
                                        "test");
    EXPECT_FALSE(clip->loop);
    // Worked through for 0.25, midway between the keys at 0 and 0.5: x goes from -30 to 30 and
    // gives 0, y from 0 to 10 and gives 5. The clip does not loop, so -1 and 2 take the first and
    // last key instead of wrapping round.
    struct Case {
        float t;
        Vector3 euler;
    };
    // Keys given out of order are sorted.
    const Case cases[] = {{0.0f, {-30, 0, 0}}, {0.25f, {0, 5, 0}}, {0.5f, {30, 10, 0}},
                          {0.75f, {60, 5, 0}},  {1.0f, {90, 0, 0}},  {-1.0f, {-30, 0, 0}}, {2.0f, {90, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Vector3 v = clip->Sample("LeftUpperArm", c.t);
        EXPECT_NEAR(v.x, c.euler.x, 1e-4f);
        EXPECT_NEAR(v.y, c.euler.y, 1e-4f);
    }
    EXPECT_EQ(clip->bones.size(), 1u);
    EXPECT_TRUE(Debug::CapturedContains("\"Tail\" is not a body bone"));
    EXPECT_TRUE(Debug::CapturedContains("\"RightHand\" has a key"));
    EXPECT_TRUE(Debug::CapturedContains("\"LeftFoot\" has a key"));
    // A bone without keys samples as zero, so callers need not ask first whether the clip moves
    // it.
    EXPECT_EQ(clip->Sample("Head", 0.3f), Vector3::zero);
    // Text that is not JSON still yields a clip object, just one with no bones, so the result can
    // be used without a null check.
    EXPECT_TRUE(FigureClip::Parse("{oops", "broken")->bones.empty());
}

// The trigger leads from Idle to Punch with a duration of 0, so there is no blend between the
// clips. Punch loops and has no transition back, so it is still the state shown after the thirty
// frames of the test.
constexpr const char* kController = R"({"name": "Test", "parameters": [{"name": "Hit", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": "hero_idle", "length": 1.0, "loop": true,
       "transitions": [{"to": "Punch", "conditions": [{"parameter": "Hit", "mode": "if"}], "duration": 0.0}]},
      {"name": "Punch", "clip": "hero_punch", "length": 1.0, "loop": true}]}]})";

TEST(FigurePoseTest, TheHandFollowsItsForearmThroughTheAnimatorsClip) {
    testing::World world;
    GameObject* owner = GameObject::Create("Boxer");
    auto* animator = owner->AddComponent<Animator>();
    animator->SetController(AnimatorController::Parse(kController, "test"));
    BuildFigure(*owner, FigureModel::Parse(kGood, "test"));
    auto* pose = owner->AddComponent<FigurePose>();
    world.StepFrames(2);
    EXPECT_EQ(pose->shownClip(), "hero_idle");
    Transform* hand = animator->GetBoneTransform(HumanBodyBones::RightHand);
    Transform* forearm = animator->GetBoneTransform(HumanBodyBones::RightLowerArm);
    ASSERT_TRUE(hand && forearm);
    // The hand's offset from its parent. Carrying it through the forearm's transform gives the
    // hand's place only while the hand hangs directly from the forearm.
    const Vector3 handLocal = hand->localPosition();
    const Vector3 idleHand = hand->position();

    animator->SetTrigger("Hit");
    Vector3 previous = hand->position();
    float travelled = 0.0f;
    for (int i = 0; i < 30; ++i) {
        world.StepFrames(1);
        // Rigidly attached: the hand sits where the forearm carries its joint, every frame.
        const Vector3 expected = forearm->TransformPoint(handLocal);
        EXPECT_LT(Vector3::Distance(hand->position(), expected), 1e-4f);
        // Adds up the path frame by frame, because a fist that goes out and comes back would show
        // little distance between start and end.
        travelled += Vector3::Distance(hand->position(), previous);
        previous = hand->position();
    }
    EXPECT_EQ(pose->shownClip(), "hero_punch");
    EXPECT_GT(travelled, 0.3f);  // the punch moves the fist, not just the clip name
    EXPECT_GT(Vector3::Distance(hand->position(), idleHand), 0.1f);
}

TEST(FigurePoseTest, WithoutAnAnimatorItPlaysItsOwnClipAndAMissingClipKeepsTheRestPose) {
    testing::World world;
    GameObject* walker = GameObject::Create("Walker");
    BuildFigure(*walker, FigureModel::Parse(kGood, "test"));
    auto* pose = walker->AddComponent<FigurePose>();
    // With no animator on the object, this field decides what plays.
    pose->clip = "hero_walk";
    Transform* leg = walker->transform().Find("Figure/Hips/LeftUpperLeg");
    ASSERT_NE(leg, nullptr);
    world.StepFrames(1);
    // Read after one frame, so the comparison is between two moments of the walk and not between
    // the rest pose and the walk.
    const Quaternion first = leg->localRotation();
    world.StepFrames(15);
    EXPECT_GT(Quaternion::Angle(first, leg->localRotation()), 5.0f);

    pose->clip = "no_such_clip";
    world.StepFrames(2);
    // In the rest pose the leg has no local rotation. A pose that merely stopped updating would
    // keep the angle of the last walk frame and fail here.
    EXPECT_LT(Quaternion::Angle(leg->localRotation(), Quaternion::identity), 1e-3f);
}

TEST(LodGroupTest, FarFiguresDrawAsOneShapeWithHysteresis) {
    testing::World world;
    GameObject* camObject = GameObject::Create("Cam");
    camObject->SetTag("MainCamera");
    camObject->AddComponent<Camera>();
    GameObject* owner = GameObject::Create("Walker");
    BuildFigure(*owner, FigureModel::Parse(kGood, "test"));
    auto* lod = owner->transform().Find("Figure")->gameObject().GetComponent<LodGroup>();
    ASSERT_NE(lod, nullptr);
    // One detailed part stands for the rest: its renderer must be on exactly when the far shape's
    // is off.
    auto* torso = owner->transform().Find("Figure/Hips/Spine/Chest/Torso")->gameObject().GetComponent<MeshRenderer>();
    auto* far = lod->farObject->GetComponent<MeshRenderer>();
    // The bias is a global setting and scales the switch distance, so it is set before distances
    // are compared with 45 m.
    QualitySettings::SetLodBias(1.0f);
    struct Step {
        float distance;
        bool far;
    };
    // 45 m switches, 2 m either side of it holds the level reached.
    const Step steps[] = {{10, false}, {46, false}, {48, true}, {44, true}, {42, false}, {200, true}, {5, false}};
    // The order of the steps matters, as the level carries over. 46 stays near because it is short
    // of 47, 48 goes far, 44 stays far because it is not yet under 43, and 42 comes back. The
    // jumps to 200 and 5 then switch at once.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.distance);
        camObject->transform().SetPosition({0.0f, 1.0f, -s.distance});
        world.StepFrames(1);
        EXPECT_EQ(lod->far(), s.far);
        EXPECT_EQ(torso->enabled(), !s.far);
        EXPECT_EQ(far->enabled(), s.far);
    }
    // A larger bias keeps detail further out.
    QualitySettings::SetLodBias(2.0f);
    // The last step left the figure near. At a bias of 1, 80 m would switch it to far, as 48 m
    // did.
    camObject->transform().SetPosition({0.0f, 1.0f, -80.0f});
    world.StepFrames(1);
    EXPECT_FALSE(lod->far());
}

}  // namespace
}  // namespace engine
