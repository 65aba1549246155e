#pragma once
// A Transform with a rectangle laid out against its parent's rectangle.
//
// The Transform's local position stays the truth (tweens and scripts may move a UI object like any other);
// anchoredPosition is derived from it: the pivot's offset from the anchor reference point, which is the
// anchor rectangle of the parent lerped by this pivot. Changing the size, anchors or pivot of a rect keeps
// the anchored positions of it and its descendants, so children anchored to an edge follow the edge.
// A RectTransform whose parent is not a RectTransform lays out against an empty rect at the parent's origin.
// Under a screen-space canvas, world positions are screen pixels (origin bottom left).
#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
public:
    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);
    // Sets the size along one axis, whatever the anchors stretch.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // In local space, relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Axis-aligned bounds of the world corners in screen pixels (x, y dropped of z).
    Rect ScreenRect() const;
    // Whether a world-space point on the rect's plane falls inside the rect.
    bool ContainsWorldPoint(const Vector2& screenPoint) const;

    // Convenience used by content: stretch to fill the parent with the given insets (0 by default).
    void StretchToParent(float inset = 0.0f);

    RectTransform* parentRect() const;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    template <class F>
    void KeepingLayout(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

// A new UI object under `parent` with its size and anchored position set, as scene builders make them.
RectTransform& CreateRect(const std::string& name, Transform& parent, Vector2 anchoredPosition, Vector2 sizeDelta);

}  // namespace engine::ui
