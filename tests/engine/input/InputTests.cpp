/*
 * Injects keys, touches, mouse moves and virtual buttons, steps the World and checks what a script
 * reading Input in its Update would see. An injected event shows up in the next stepped frame, so
 * the order of injecting and stepping decides which frame gets an edge. InputTest records whole
 * frames with a probe, and OnScreenControlTest sends touches through UI controls that feed the
 * same axes and buttons.
 */
#include <gtest/gtest.h>

#include "engine/input/ButtonHandler.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchPad.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/UiPath.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

// Samples input from Update, as game scripts do, one line per frame.
class InputProbe : public MonoBehaviour {
public:
    std::vector<std::string> frames;
    void Update() override {
        // Words are added in a fixed order with a trailing space, so a frame can be compared as
        // one string; an empty string means nothing happened.
        std::string s;
        if (Input::GetKeyDown(KeyCode::Space)) s += "down ";
        if (Input::GetKey(KeyCode::Space)) s += "held ";
        if (Input::GetKeyUp(KeyCode::Space)) s += "up ";
        if (Input::GetButtonDown("Jump")) s += "jumpDown ";
        if (Input::GetButton("Jump")) s += "jump ";
        if (Input::GetButtonUp("Jump")) s += "jumpUp ";
        frames.push_back(s);
    }
};

class InputTest : public ::testing::Test {
protected:
    testing::World world;
    // Declared after world, because members are built in order and the probe needs a living World
    // to be created in.
    InputProbe* probe = GameObject::Create("probe")->AddComponent<InputProbe>();
};

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    world.StepFrames(1);
    InputInjector::PressKey(KeyCode::Space);
    world.StepFrames(3);
    InputInjector::ReleaseKey(KeyCode::Space);
    world.StepFrames(2);
    // Press and release fall into the same frame: both edges are seen, but neither "held" nor
    // "jump", as the key is already up when Update reads it.
    InputInjector::TapKey(KeyCode::Space);
    world.StepFrames(1);
    // Seven frames: one idle, three with the key down, the release, one idle and the tap. Space
    // also drives the "Jump" button, so both sets of words appear.
    const std::vector<std::string> expected{
        "", "down held jumpDown jump ", "held jump ", "held jump ", "up jumpUp ", "", "down up jumpDown jumpUp "};
    EXPECT_EQ(probe->frames, expected);
}

TEST_F(InputTest, VirtualButtonsGiveOneDownEdgePerPress) {
    world.StepFrames(1);
    VirtualInput::SetButtonDown("Jump");
    world.StepFrames(1);
    VirtualInput::SetButtonDown("Jump");  // still held: no second edge
    world.StepFrames(1);
    VirtualInput::SetButtonUp("Jump");
    world.StepFrames(1);
    VirtualInput::SetButtonDown("Jump");
    world.StepFrames(1);
    // No "down" or "held" here: the virtual button feeds "Jump" without pressing Space.
    const std::vector<std::string> expected{"", "jumpDown jump ", "jump ", "jumpUp ", "jumpDown jump "};
    EXPECT_EQ(probe->frames, expected);
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    std::vector<TouchPhase> phases;
    auto sample = [&] {
        world.StepFrames(1);
        // Canceled is this test's own mark for a frame without touches, not a phase it expects
        // from the engine.
        phases.push_back(Input::touchCount() ? Input::GetTouch(0).phase : TouchPhase::Canceled);
    };
    InputInjector::TouchBegin(3, {10, 10});
    sample();
    sample();
    InputInjector::TouchMove(3, {15, 10});
    sample();
    // Movement since the previous frame: from x 10 to x 15 gives 5.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    InputInjector::TouchEnd(3, {15, 10});
    sample();
    sample();
    // Down and up between two frames: each phase still gets its own frame.
    InputInjector::TouchBegin(4, {1, 1});
    InputInjector::TouchEnd(4, {1, 1});
    sample();
    sample();
    sample();
    const std::vector<TouchPhase> expected{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                           TouchPhase::Ended, TouchPhase::Canceled,   TouchPhase::Began,
                                           TouchPhase::Ended, TouchPhase::Canceled};
    EXPECT_EQ(phases, expected);
}

TEST_F(InputTest, KeyboardAxesSmoothWhileRawAxesJump) {
    InputInjector::PressKey(KeyCode::D);
    world.StepFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // The smoothed axis climbs by 3 per second, so one frame of 1/60 s gives 0.05, while the raw
    // axis is at 1 at once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);
    // Half a second would add 1.5, but the axis stops at 1.
    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    // Sources are compared by size without the sign: the key's 1 beats -0.4 now, yet -0.4 beats 0
    // once the key is up.
    InputInjector::SetAxis("Horizontal", -0.4f);
    world.StepFrames(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "the larger source wins";
    InputInjector::ReleaseKey(KeyCode::D);
    // Leaves time for the smoothed key value to sink back to 0, so just the injected axis remains.
    world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.4f, 1e-6f);
}

class OnScreenControlTest : public ::testing::Test {
protected:
    testing::World world;
    // Built from world, so it has to be declared after it.
    testing::UiKit kit{world};
    ui::Canvas* canvas = kit.MakeCanvas();
};

TEST_F(OnScreenControlTest, JoystickGivesNormalizedAxesAndResetsOnRelease) {
    ui::Image* handle = testing::UiKit::MakeImage("Stick", canvas->transform(), {0, 0}, {80, 80});
    auto* stick = handle->gameObject().AddComponent<Joystick>();
    stick->movementRange = 100;
    world.StepFrames(1);
    // The handle's rest position on screen, so the touch starts at its centre with no offset.
    InputInjector::TouchBegin(0, {640, 360});
    world.StepFrames(1);
    // 50 pixels of a range of 100 give 0.5.
    InputInjector::TouchMove(0, {690, 360});
    world.StepFrames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.0f, 1e-5f);
    // The offset (300, 400) is 500 long, far beyond the range. Cut to length 1 it keeps its
    // direction as (0.6, 0.8), and the handle stops at 640 + 0.6 * 100 = 700.
    InputInjector::TouchMove(0, {640 + 300, 360 + 400});
    world.StepFrames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-4f) << "held to the unit circle";
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.8f, 1e-4f);
    EXPECT_NEAR(handle->transform().position().x, 700.0f, 1e-3f);
    InputInjector::TouchEnd(0, {940, 760});
    world.StepFrames(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    // The release also brings the handle back to where it started.
    EXPECT_NEAR(handle->transform().position().x, 640.0f, 1e-3f);
}

TEST_F(OnScreenControlTest, JoystickResetsWhenDisabledMidDrag) {
    ui::Image* handle = testing::UiKit::MakeImage("Stick", canvas->transform(), {0, 0}, {80, 80});
    auto* stick = handle->gameObject().AddComponent<Joystick>();
    InputInjector::TouchBegin(0, {640, 360});
    InputInjector::TouchMove(0, {640, 400});
    world.StepFrames(2);
    // The range is left at its default here, so only the direction is checked and not an exact
    // value.
    EXPECT_GT(Input::GetAxis("Vertical"), 0.0f);
    // The finger is never lifted, so only disabling the object can bring the axis back to 0.
    handle->gameObject().SetActive(false);
    world.StepFrames(1);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    (void)stick;
}

TEST_F(OnScreenControlTest, ButtonHandlerPressesAVirtualButtonForOneDownEdge) {
    auto* img = testing::UiKit::MakeImage("Jump", canvas->transform(), {0, 0}, {80, 80});
    img->gameObject().AddComponent<ButtonHandler>()->buttonName = "Jump";
    InputProbe* probe = GameObject::Create("probe")->AddComponent<InputProbe>();
    world.StepFrames(1);
    InputInjector::TouchBegin(0, {640, 360});
    world.StepFrames(2);
    InputInjector::TouchEnd(0, {640, 360});
    world.StepFrames(2);
    // One idle frame, two with the finger down, the release and one idle frame. The second frame
    // of the touch gives no new down edge.
    const std::vector<std::string> expected{"", "jumpDown jump ", "jump ", "jumpUp ", ""};
    EXPECT_EQ(probe->frames, expected);
    // Presses the control by its path in the hierarchy, with no injected touch.
    EXPECT_TRUE(ui::TapPath("Canvas/Jump"));
    world.StepFrames(1);
    EXPECT_EQ(probe->frames.back(), "jumpDown jumpUp ") << "a scripted tap presses and releases in one frame";
}

TEST_F(OnScreenControlTest, TouchPadFeedsLookAxesOnlyWhileMoving) {
    auto* img = testing::UiKit::MakeImage("Pad", canvas->transform(), {0, 0}, {400, 400});
    img->gameObject().AddComponent<TouchPad>();
    InputInjector::TouchBegin(0, {600, 360});
    world.StepFrames(1);
    InputInjector::TouchMove(0, {650, 360});
    world.StepFrames(1);
    // 50 pixels give 5, so each pixel counts 0.1.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 5.0f, 1e-4f);
    InputInjector::TouchMove(0, {660, 340});
    world.StepFrames(1);
    // Measured from the last frame and not from the start of the touch: 650 to 660 gives 1, where
    // the distance from 600 would give 6. On y, 360 to 340 gives -2.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.0f, 1e-4f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -2.0f, 1e-4f);
    world.StepFrames(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "a still finger looks nowhere";
}

TEST_F(InputTest, MouseAxesFollowMovementButNotThePointersArrival) {
    world.StepFrames(1);
    InputInjector::MoveMouse({640, 360});
    world.StepFrames(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "the first report is where the pointer is, not a move";
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
    // Now there is an earlier position to measure from: 10 pixels right and 5 down, at 0.1 each,
    // give 1 and -0.5.
    InputInjector::MoveMouse({650, 355});
    world.StepFrames(1);
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.0f, 1e-4f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -0.5f, 1e-4f);
    world.StepFrames(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST(WorldInputTest, PressButtonGivesOneDownAndOneUpEdge) {
    testing::World world;
    struct Watcher : MonoBehaviour {
        int downs = 0, ups = 0, held = 0;
        void Update() override {
            // Each bool adds 0 or 1, so the counters hold the number of frames in which the answer
            // was true.
            downs += Input::GetButtonDown("Jump");
            ups += Input::GetButtonUp("Jump");
            held += Input::GetButton("Jump");
        }
    };
    auto* w = GameObject::Create("w")->AddComponent<Watcher>();
    world.StepFrames(1);
    world.PressButton("Jump", 3);
    // Extra frames leave room for the up edge and would also reveal a repeated edge or a button
    // that stays held.
    world.StepFrames(3);
    EXPECT_EQ(w->downs, 1);
    EXPECT_EQ(w->ups, 1);
    EXPECT_EQ(w->held, 3);
    world.SetAxis("Horizontal", 1.0f);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
}

}  // namespace
}  // namespace engine
