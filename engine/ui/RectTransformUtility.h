#pragma once
// Screen-point helpers for screen-space UI (world positions are screen pixels there, so no camera is needed).
#include "engine/math/Vector2.h"

namespace engine::ui {

class RectTransform;

class RectTransformUtility {
public:
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);
    // The point in the rect's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   Vector2& localPoint);
};

}  // namespace engine::ui
