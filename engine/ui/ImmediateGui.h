#pragma once
// The immediate-mode on-screen buttons of developer menus. A script calls Gui::Button from its frame call;
// the button answers true in the frame the primary mouse button goes down inside its rectangle. Rectangles
// are in screen pixels from the top-left corner, as that GUI lays them out (the mouse's y counts from the
// bottom). The buttons asked for this frame are kept for the window's overlay.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Gui {
public:
    struct DrawnButton {
        Rect rect;
        std::string label;
    };

    static bool Button(const Rect& rect, const std::string& label) {
        Drawn().push_back({rect, label});
        if (!Input::GetMouseButtonDown(0)) return false;
        const Vector3 mouse = Input::mousePosition();
        return rect.Contains(Vector2(mouse.x, static_cast<float>(Screen::height()) - mouse.y));
    }
    // The buttons asked for in the current frame.
    static std::vector<DrawnButton>& Drawn() {
        if (stamp_ != Time::frameCount()) {
            drawn_.clear();
            stamp_ = Time::frameCount();
        }
        return drawn_;
    }

private:
    static inline std::vector<DrawnButton> drawn_;
    static inline int stamp_ = -1;
};

}  // namespace engine
