// Device events from the window reach the engine's keys, virtual axes and buttons.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/DesktopInput.h"
#include "engine/input/Input.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::Input;

// The event is zeroed first, so fields not set here read as 0. The repeat flag marks the extra
// key-downs sent while a key is held.
SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class DesktopInputTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the world outlives the input
    // that feeds it.
    engine::testing::World world;
    app::DesktopInput input{app::KeyMap::Defaults()};

    void Frame(float dt = 1.0f / 60.0f) {
        // Update comes before the step so that the frame runs with the events handled so far.
        input.Update(dt);
        world.StepFrames(1);
    }
};

TEST_F(DesktopInputTest, MappedKeysPressTheirButtonsAndTheEngineKey) {
    input.Handle(Key(SDLK_e, true));
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Rope"));
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::E));
    input.Handle(Key(SDLK_e, true, true));  // auto-repeat is not a new press
    Frame();
    EXPECT_TRUE(Input::GetButton("Rope"));
    EXPECT_FALSE(Input::GetButtonDown("Rope"));
    input.Handle(Key(SDLK_e, false));
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Rope"));
}

TEST_F(DesktopInputTest, AButtonHeldByTwoKeysGoesUpWithTheLast) {
    // Escape and P both drive Pause in the default map, so letting go of one must leave the button
    // held.
    input.Handle(Key(SDLK_ESCAPE, true));
    input.Handle(Key(SDLK_p, true));
    Frame();
    input.Handle(Key(SDLK_ESCAPE, false));
    Frame();
    EXPECT_TRUE(Input::GetButton("Pause"));
    input.Handle(Key(SDLK_p, false));
    Frame();
    EXPECT_FALSE(Input::GetButton("Pause"));
}

TEST_F(DesktopInputTest, RemappedKeysDriveTheAxisAndItSettlesAtThreeUnitsPerSecond) {
    app::KeyMap map = app::KeyMap::Defaults();
    map.axes["Horizontal"] = {{"J"}, {"L"}};
    app::DesktopInput remapped(map);
    remapped.Handle(Key(SDLK_l, true));
    float last = 0.0f;
    // At 3 units per second a step of 0.1 s adds 0.3: the axis goes 0.3, 0.6, 0.9, then stops at
    // 1. The remaining steps stay level, which is why the check allows equality.
    for (int i = 0; i < 10; ++i) {
        remapped.Update(0.1f);
        world.StepFrames(1);
        EXPECT_GE(Input::GetAxis("Horizontal"), last);
        last = Input::GetAxis("Horizontal");
    }
    EXPECT_FLOAT_EQ(last, 1.0f);
    remapped.Handle(Key(SDLK_l, false));
    remapped.Handle(Key(SDLK_j, true));  // reversing snaps through zero
    remapped.Update(0.1f);
    world.StepFrames(1);
    // From 1 the axis drops to 0 and then moves 0.3 towards J, giving -0.3; without the snap it
    // would still be at 0.7.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-4f);
}

TEST_F(DesktopInputTest, LosingFocusReleasesEverythingHeld) {
    input.Handle(Key(SDLK_SPACE, true));
    input.Handle(Key(SDLK_w, true));
    Frame();
    // Without this check the test could pass with a Space press that had not registered at all.
    ASSERT_TRUE(Input::GetButton("Jump"));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Handle(focus);
    // Thirty frames make half a second, time for the axis to fall back; at 3 units per second even
    // a full axis needs a third of a second.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetKey(engine::KeyCode::W));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(DesktopInputTest, MouseAndFingersArriveInPixelsFromTheBottomLeft) {
    input.SetSurface(640, 360, 1280, 720);  // a HiDPI window: two pixels per window unit
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 60;
    input.Handle(move);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    input.Handle(finger);
    SDL_Event synthetic{};  // the mouse SDL makes from the finger
    synthetic.type = SDL_MOUSEBUTTONDOWN;
    // This id marks a mouse event made from a touch. It has to be ignored, or one tap would count
    // as a click as well, which the last check rules out.
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_LEFT;
    input.Handle(synthetic);
    Frame();
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 200.0f);
    // The mouse is 60 units from the top, 120 pixels, so 720 - 120 = 600 from the bottom.
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 600.0f);
    ASSERT_EQ(Input::touchCount(), 1);
    // The device's id 77 becomes 0, the first finger's number in the engine.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 320.0f);
    // Finger positions are fractions of the surface: 0.25 of 1280 is 320, and 0.75 of 720 is 540
    // from the top, so 180 from the bottom.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 180.0f);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(DesktopInputTest, TheOverlayKeyTogglesOncePerPress) {
    EXPECT_FALSE(input.TakeOverlayToggle());
    input.Handle(Key(SDLK_F3, true));
    input.Handle(Key(SDLK_F3, true, true));
    EXPECT_TRUE(input.TakeOverlayToggle());
    // The read before took the toggle with it, and the auto-repeat added no second one.
    EXPECT_FALSE(input.TakeOverlayToggle());
}

}  // namespace
