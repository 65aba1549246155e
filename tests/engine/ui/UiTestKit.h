#pragma once
// Building blocks for UI tests: a screen-space canvas that takes rays, rects placed in canvas pixels, and
// pointer gestures sent through real input injection (so they go through the Input phase and the event
// system like a finger would).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/testing/World.h"

namespace engine::testing {

struct UiKit {
    World& world;

    ui::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0, bool raycaster = true) {
        GameObject* go = GameObject::CreateWith<ui::RectTransform>(name);
        auto* canvas = go->AddComponent<ui::Canvas>();
        canvas->sortingOrder = sortingOrder;
        if (raycaster) go->AddComponent<ui::GraphicRaycaster>();
        if (!ui::EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        return canvas;
    }

    // A rect with centre-anchors at `centre` (canvas units from the parent's centre) and the given size.
    static ui::RectTransform* MakeRect(const std::string& name, Transform& parent, Vector2 centre, Vector2 size) {
        GameObject* go = GameObject::CreateWith<ui::RectTransform>(name, &parent);
        auto* rt = static_cast<ui::RectTransform*>(&go->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        return rt;
    }

    static ui::Image* MakeImage(const std::string& name, Transform& parent, Vector2 centre, Vector2 size) {
        return MakeRect(name, parent, centre, size)->gameObject().AddComponent<ui::Image>();
    }

    // Screen pixels of a rect's centre.
    static Vector2 Centre(const Transform& t) {
        const auto c = static_cast<const ui::RectTransform&>(t).GetWorldCorners();
        return Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
    }

    // Finger down and up over two frames, as a real tap arrives.
    void Tap(const Vector2& at, int finger = 0) {
        InputInjector::TouchBegin(finger, at);
        world.StepFrames(1);
        InputInjector::TouchEnd(finger, at);
        world.StepFrames(1);
        world.StepFrames(1);  // the ended touch leaves the list
    }

    // Finger down at `from`, moved in `steps` frames to `to`, then lifted. Leaves the finger up.
    void Drag(const Vector2& from, const Vector2& to, int steps = 5, int finger = 0) {
        InputInjector::TouchBegin(finger, from);
        world.StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            InputInjector::TouchMove(finger, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            world.StepFrames(1);
        }
        InputInjector::TouchEnd(finger, to);
        world.StepFrames(2);
    }
};

}  // namespace engine::testing
