#pragma once
// How the player asks to get into a car: simple (holding a key) or touch (the get-in button).
enum class ControlMode { simple = 1, touch = 2 };
