#pragma once
// Scrolls a content rect inside a viewport (its own rect unless `viewport` is set). Normalized positions
// run 0..1 over the part of the content that does not fit: horizontal 0 shows the left edge, vertical 0 the
// bottom edge; content that fits answers 0. Dragging moves the content with the pointer and the scroll
// wheel by scrollSensitivity per notch (positive scroll shows what is above); both stop at the content's
// edges (clamped movement, no inertia). onValueChanged runs in LateUpdate of any frame in which the
// normalized position changed, whoever moved it (drag, wheel, code or a tween).
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class RectTransform;
class Scrollbar;

class ScrollRect : public MonoBehaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Action<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetAxis(1, v); }
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void Start() override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // Content bounds in the viewport's local space.
    Rect ContentBounds() const;
    float AxisPosition(int axis) const;
    void SetAxis(int axis, float value);
    // Moves the content by a viewport-local offset, then keeps it covering the view.
    void MoveContent(const Vector2& localOffset);
    void Clamp();

    bool dragging_ = false;
    Vector2 lastPointerLocal_;
    Vector2 lastReported_;
    bool reportedOnce_ = false;
};

}  // namespace engine::ui
