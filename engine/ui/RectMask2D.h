#pragma once
// Clips the graphics below it to its rect, for drawing and for pointer rays (scroll views use it).
#include "engine/core/Component.h"

namespace engine::ui {

class RectMask2D : public Behaviour {};

}  // namespace engine::ui
