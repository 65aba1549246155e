#pragma once
// The registry the on-screen controls feed: named axes and buttons, read back through Input::GetAxis and
// Input::GetButton*. Changes are staged and committed in the Input phase (see InputService), so a button
// pressed from a script's Update is down from the next frame on, and one pressed by an on-screen control
// during pointer routing is down in the same frame. Pressing a button that is already held gives no second
// down edge.
#include <string>
#include <string_view>

namespace engine {

class VirtualInput {
public:
    static void SetAxis(std::string name, float value);
    // A one-frame contribution (touch pads): the axis reads the sum of the frame's deltas, 0 without any.
    static void AddAxisDelta(std::string name, float delta);
    static void SetAxisZero(std::string name) { SetAxis(std::move(name), 0.0f); }
    static void SetButtonDown(std::string name);
    static void SetButtonUp(std::string name);
    static float GetAxis(std::string_view name);
    static bool AxisExists(std::string_view name);
    static bool ButtonExists(std::string_view name);
};

}  // namespace engine
