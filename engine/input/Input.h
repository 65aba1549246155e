#pragma once
// The game's view of input, sampled once per frame in the Input phase: keys, mouse, touches, the
// accelerometer and named axes and buttons. Down and up edges are true for exactly one frame, the frame whose
// Input phase saw the change.
//
// Named axes and buttons combine three sources: the on-screen controls and scripts (VirtualInput), and the
// keyboard and mouse mapped below. GetAxis answers whichever source has the larger magnitude.
//   Horizontal: A/D and Left/Right arrows     Vertical: S/W and Down/Up arrows
//   Mouse X / Mouse Y: mouse movement, 0.1 per pixel     Mouse ScrollWheel: vertical scroll
//   Fire1: Mouse0, LeftControl   Fire2: Mouse1, LeftAlt   Fire3: Mouse2, LeftShift   Jump: Space
//   Submit: Return   Cancel: Escape
// Keyboard axes move towards their target at 3 units per second (and snap through zero on reversal), as the
// usual default axis settings do; GetAxisRaw answers -1, 0 or 1 for them.
// With no engine running every query answers its neutral value.
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent() { return true; }

    static int touchCount();
    // The i-th touch in the order the fingers went down; a default Touch when out of range.
    static Touch GetTouch(int index);
    static bool touchSupported() { return true; }
    static inline bool multiTouchEnabled = true;

    static Vector3 acceleration();

    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
};

}  // namespace engine
