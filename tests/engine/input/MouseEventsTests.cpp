// Presses and drags routed to the collider under the pointer: which object a press finds through which
// camera, that its drag follows it until release, and the first finger standing for the mouse.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/input/MouseEvents.h"
#include "engine/input/PointerHandler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

class Clicks : public MonoBehaviour, public PointerHandler {
public:
    int downs = 0, drags = 0;
    void OnMouseDown() override { ++downs; }
    void OnMouseDrag() override { ++drags; }
};

// Cameras look straight down on boxes standing on the ground.
struct PressScene {
    // Declared first, so that the World exists before a test creates cameras and boxes through the
    // helpers.
    testing::World world;

    Camera& LookDown(const Vector3& over, float depth) {
        // The depth goes into the name, so cameras of different depth can be told apart.
        auto* camera = GameObject::Create("Camera " + std::to_string(depth))->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;
        camera->depth = depth;
        // 20 units above the target and turned 90 degrees to face down. Without perspective, the
        // height of a point has no effect on where it appears on screen.
        camera->transform().SetPosition(over + Vector3(0, 20, 0));
        camera->transform().SetEulerAngles({90, 0, 0});
        return *camera;
    }
    Clicks& Box(const std::string& name, const Vector3& at, bool trigger = false, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        go->SetLayer(layer);
        auto* box = go->AddComponent<BoxCollider>();
        // With a side of 2 the box reaches 1 unit from its centre each way, before any scaling;
        // the positions in the tests count on that.
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(trigger);
        return *go->AddComponent<Clicks>();
    }
    static Vector2 On(const Camera& camera, const Vector3& world) {
        // Only x and y make up the pointer position; the distance from the camera in z is dropped.
        const Vector3 p = camera.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void Press(const Vector2& at) {
        // The pointer is moved before the button goes down, so the press lands at the new place.
        InputInjector::MoveMouse(at);
        InputInjector::PressMouse();
        world.StepFrames(1);
    }
    void Release() {
        InputInjector::ReleaseMouse();
        // Steps a frame itself, so tests count the frames after a release from here.
        world.StepFrames(1);
    }
};

TEST(MouseEventsTest, APressGoesToTheColliderUnderThePointerAndItsDragFollowsItUntilRelease) {
    PressScene s;
    Camera& camera = s.LookDown({}, 0);
    Clicks& a = s.Box("A", {0, 0, 0});
    Clicks& b = s.Box("B", {5, 0, 0});
    s.world.StepFrames(1);

    s.Press(PressScene::On(camera, {0, 1, 0}));
    EXPECT_EQ(a.downs, 1);
    EXPECT_EQ(a.drags, 0) << "no drag in the frame of the press";
    EXPECT_EQ(s.world.engine().Service<MouseEvents>().pressed(), &a.gameObject());
    s.world.StepFrames(2);
    InputInjector::MoveMouse(PressScene::On(camera, {5, 1, 0}));  // off A, over B: still A's drag
    s.world.StepFrames(1);
    // Two frames with the pointer at rest and one with it moved: a drag is counted for each frame
    // held after the press, whether the pointer moves or not.
    EXPECT_EQ(a.drags, 3);
    EXPECT_EQ(b.downs + b.drags, 0);
    s.Release();
    s.world.StepFrames(2);
    EXPECT_EQ(a.drags, 3) << "the drag ends with the release";
    EXPECT_EQ(s.world.engine().Service<MouseEvents>().pressed(), nullptr);

    s.Press(PressScene::On(camera, {-6, 0, 0}));  // the bare ground: no collider
    s.world.StepFrames(2);
    // The sum is still the 1 from the first press, and holding the button over no collider adds no
    // drag to A.
    EXPECT_EQ(a.downs + b.downs, 1);
    EXPECT_EQ(a.drags, 3);
    s.Release();
}

TEST(MouseEventsTest, WhatAPressCanFind) {
    struct Case {
        const char* name;
        bool trigger;
        int layer;
        bool queriesHitTriggers;
        bool cameraDrawsTheLayer;
        bool enabled;
        const char* expected;  // the box that gets the press, "" for none
    };
    for (const Case& c : {Case{"a solid box over the floor", false, 0, false, true, true, "Top"},
                          Case{"a trigger while queries skip triggers", true, 0, false, true, true, "Floor"},
                          Case{"a trigger while queries hit triggers", true, 0, true, true, true, "Top"},
                          Case{"a box on the Ignore Raycast layer", false, 2, false, true, true, "Floor"},
                          Case{"a box on a layer the camera does not draw", false, 9, false, false, true, "Floor"},
                          Case{"a disabled behaviour hears nothing", false, 0, false, true, false, ""}}) {
        SCOPED_TRACE(c.name);
        PressScene s;
        // A process-wide setting that would carry over into later cases, so it is set back to true
        // at the end of each pass.
        Physics::SetQueriesHitTriggers(c.queriesHitTriggers);
        Camera& camera = s.LookDown({}, 0);
        // Clears just the bit of this layer: for layer 9 the mask keeps every bit but bit 9, so
        // the floor on layer 0 can still be found.
        if (!c.cameraDrawsTheLayer) camera.cullingMask = ~(1 << c.layer);
        Clicks& floor = s.Box("Floor", {0, -1, 0});
        // The box becomes 20 by 2 by 20 units with its upper face at y = 0. Top spans y from 2 to
        // 4, so a ray from above meets Top first and reaches the floor only if Top is passed over.
        floor.transform().SetLocalScale({10, 1, 10});
        Clicks& top = s.Box("Top", {0, 3, 0}, c.trigger, c.layer);
        // Only the behaviour is switched off, the collider stays. It still takes the press, so the
        // floor hears nothing and the expected name is empty.
        top.SetEnabled(c.enabled);
        s.world.StepFrames(1);
        s.Press(PressScene::On(camera, {0, 4, 0}));
        // One frame held after the press, which gives whoever took it exactly one drag.
        s.world.StepFrames(1);
        const std::string got = top.downs ? "Top" : floor.downs ? "Floor" : "";
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(top.downs + floor.downs, got.empty() ? 0 : 1);
        // Counted over both boxes, so a press or drag that reached the two of them would fail even
        // if the name is right.
        EXPECT_EQ(top.drags + floor.drags, got.empty() ? 0 : 1);
        s.Release();
        Physics::SetQueriesHitTriggers(true);
    }
}

TEST(MouseEventsTest, TheHighestCameraShowingThePointTakesThePressAndTheFirstFingerActsAsTheMouse) {
    PressScene s;
    Camera& low = s.LookDown({}, 0);
    // Centred on its own box 100 units away, but drawn over the same screen, so one screen point
    // lies over a different box for each camera.
    Camera& high = s.LookDown({100, 0, 0}, 5);
    Clicks& under = s.Box("UnderLow", {0, 0, 0});
    Clicks& far = s.Box("UnderHigh", {100, 0, 0});
    s.world.StepFrames(1);
    // The low camera's centre is also the high camera's centre on screen, so either box could be
    // hit from here.
    const Vector2 middle = PressScene::On(low, {0, 1, 0});

    s.Press(middle);
    s.Release();
    EXPECT_EQ(far.downs, 1) << "both cameras show the point; the higher one takes it";
    EXPECT_EQ(under.downs, 0);

    // The view now starts at 0.75 of the width, and the point at 0.5 falls outside it, so the
    // press passes on to the lower camera.
    high.rect = {0.75f, 0.0f, 0.25f, 1.0f};  // the high camera shows only the right edge now
    s.Press(middle);
    s.Release();
    EXPECT_EQ(under.downs, 1);

    // Full view again, so that only being disabled can keep the high camera from taking the touch.
    high.rect = {0.0f, 0.0f, 1.0f, 1.0f};
    high.SetEnabled(false);
    // From here no mouse is injected: the first finger down, id 3, plays its part.
    InputInjector::TouchBegin(3, middle);
    s.world.StepFrames(1);
    InputInjector::TouchMove(3, middle + Vector2(4, 0));
    s.world.StepFrames(1);
    InputInjector::TouchBegin(4, middle + Vector2(50, 0));  // a second finger neither presses nor ends the drag
    s.world.StepFrames(1);
    // One press came from the mouse earlier and one from finger 3; finger 4 adds none.
    EXPECT_EQ(under.downs, 2);
    // One drag for the frame of the move and one for the frame in which the second finger lands.
    EXPECT_EQ(under.drags, 2);
    InputInjector::TouchEnd(3, middle);
    InputInjector::TouchEnd(4, middle);
    // Several frames, to show that no drag goes on once both fingers are up.
    s.world.StepFrames(3);
    EXPECT_EQ(under.drags, 2);
    EXPECT_EQ(far.downs, 1);
}

}  // namespace
}  // namespace engine
