#pragma once
// Pass-throughs to the on-screen controls' named buttons and axes.
#include <string_view>

#include "engine/input/Input.h"

class InputHandler {
public:
    static bool GetButtonDown(std::string_view name) { return engine::Input::GetButtonDown(name); }
    static bool GetButton(std::string_view name) { return engine::Input::GetButton(name); }
    static float GetAxis(std::string_view name) { return engine::Input::GetAxis(name); }
};
