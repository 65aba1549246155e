#pragma once
// Feeds input from outside the game: the window's device events, tests and `--script` files. Everything
// takes effect at the Input phase of the next frame, in the order given, so edges are frame-exact.
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class InputInjector {
public:
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Down and up in the same frame: both edges, never held.
    static void TapKey(KeyCode key);

    static void MoveMouse(const Vector2& position);
    static void PressMouse(int button = 0);
    static void ReleaseMouse(int button = 0);
    static void Scroll(const Vector2& delta);

    static void TouchBegin(int fingerId, const Vector2& position);
    static void TouchMove(int fingerId, const Vector2& position);
    static void TouchEnd(int fingerId, const Vector2& position);
    static void TouchCancel(int fingerId, const Vector2& position);

    static void SetAcceleration(const Vector3& value);

    static void SetAxis(std::string name, float value);
    static void ButtonDown(std::string name);
    static void ButtonUp(std::string name);
};

}  // namespace engine
