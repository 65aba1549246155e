/*
 * Answers screen-point questions by mapping the point into a rect's local space.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint) {
    return rect.ContainsWorldPoint(screenPoint);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              Vector2& localPoint) {
    // Taking the rect's own z puts the point at the depth of its pivot.
    const Vector3 l = rect.InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, rect.position().z));
    localPoint = Vector2(l.x, l.y);
    // There is no camera ray that could miss the plane, so the conversion always reports success.
    return true;
}

}  // namespace engine::ui
