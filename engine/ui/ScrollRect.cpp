/*
 * Moves a content rect inside a view rect in response to drags, the wheel and normalized positions
 * set from code. Bounds and offsets are computed in the view's local space and turned into world
 * vectors just before the content is moved. Drag and wheel input share one path that drops locked
 * axes, moves and then clamps; setting a position clamps the value instead. Once a frame the
 * resulting position is compared with the last reported one to update scrollbars and listeners.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui {

RectTransform* ScrollRect::View() const {
    if (viewport) return viewport.get();
    return dynamic_cast<RectTransform*>(&transform());
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* view = View();
    if (!content || !view) return Rect();
    const auto corners = content->GetWorldCorners();
    // Inverted infinite bounds let the first corner set both ends. All four corners are needed
    // because content may be rotated or scaled relative to the view.
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& c : corners) {
        const Vector3 l = view->InverseTransformPoint(c);
        lo = Vector2::Min(lo, Vector2(l.x, l.y));
        hi = Vector2::Max(hi, Vector2(l.x, l.y));
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

float ScrollRect::AxisPosition(int axis) const {
    RectTransform* view = View();
    if (!content || !view) return 0.0f;
    const Rect c = ContentBounds();
    const Rect v = view->rect();
    const float hidden = c.size()[axis] - v.size()[axis];
    // Content that fits has nothing to scroll, and this also prevents a division by zero below.
    if (hidden <= 0.0f) return 0.0f;
    // With content 300 high in a view of 100, hidden is 200; a view bottom at -50 and a content
    // bottom at -150 give 100 / 200 = 0.5.
    return (v.min()[axis] - c.min()[axis]) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const { return Vector2(AxisPosition(0), AxisPosition(1)); }

void ScrollRect::SetNormalizedPosition(const Vector2& v) {
    SetAxis(0, v.x);
    SetAxis(1, v.y);
}

// Inverse of AxisPosition. The horizontal and vertical flags do not apply here, so code can scroll
// an axis that dragging cannot.
void ScrollRect::SetAxis(int axis, float value) {
    RectTransform* view = View();
    if (!content || !view) return;
    const Rect c = ContentBounds();
    const Rect v = view->rect();
    const float hidden = c.size()[axis] - v.size()[axis];
    if (hidden <= 0.0f) return;
    // At 0 the lower edges meet; at 1 the content's lower edge lies hidden units below the view's,
    // so the upper edges meet.
    const float wantedMin = v.min()[axis] - Mathf::Clamp01(value) * hidden;
    Vector2 offset = Vector2::zero;
    offset[axis] = wantedMin - c.min()[axis];
    if (offset[axis] == 0.0f) return;
    // The offset is in view units while the position is in world space, so the view's scale and
    // rotation must be applied.
    const Vector3 world = view->TransformVector(Vector3(offset.x, offset.y, 0.0f));
    content->SetPosition(content->position() + world);
}

void ScrollRect::MoveContent(const Vector2& localOffset) {
    RectTransform* view = View();
    if (!content || !view) return;
    Vector2 offset = localOffset;
    if (!horizontal) offset.x = 0.0f;
    if (!vertical) offset.y = 0.0f;
    if (offset == Vector2::zero) return;
    const Vector3 world = view->TransformVector(Vector3(offset.x, offset.y, 0.0f));
    content->SetPosition(content->position() + world);
    Clamp();
}

void ScrollRect::Clamp() {
    RectTransform* view = View();
    if (!content || !view) return;
    const Rect c = ContentBounds();
    const Rect v = view->rect();
    Vector2 offset = Vector2::zero;
    for (int axis = 0; axis < 2; ++axis) {
        const float cMin = c.min()[axis], cMax = c.max()[axis], vMin = v.min()[axis], vMax = v.max()[axis];
        // Content at least as large as the view must cover it, so a gap at either edge is closed.
        // For a view of -50..50 and content of -40..260, the offset is -10.
        if (c.size()[axis] >= v.size()[axis]) {
            if (cMin > vMin) offset[axis] = vMin - cMin;
            else if (cMax < vMax) offset[axis] = vMax - cMax;
        } else {
            // Smaller content may rest anywhere inside the view and is pushed back when it crosses
            // an edge.
            if (cMin < vMin) offset[axis] = vMin - cMin;
            else if (cMax > vMax) offset[axis] = vMax - cMax;
        }
    }
    if (offset == Vector2::zero) return;
    const Vector3 world = view->TransformVector(Vector3(offset.x, offset.y, 0.0f));
    content->SetPosition(content->position() + world);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled()) return;
    RectTransform* view = View();
    if (!view) return;
    // From where the finger went down, so the content stays under it despite the drag threshold.
    const Vector3 l =
        view->InverseTransformPoint(Vector3(data.pressPosition.x, data.pressPosition.y, view->position().z));
    lastPointerLocal_ = Vector2(l.x, l.y);
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    // Drags that did not start through OnBeginDrag are ignored, as lastPointerLocal_ would be
    // stale.
    if (!dragging_ || data.button != PointerButton::Left || !isActiveAndEnabled()) return;
    RectTransform* view = View();
    if (!view) return;
    const Vector3 l = view->InverseTransformPoint(Vector3(data.position.x, data.position.y, view->position().z));
    const Vector2 local(l.x, l.y);
    MoveContent(local - lastPointerLocal_);
    // Advances even when clamping held the content back, so reversing the drag past an edge moves
    // the content at once.
    lastPointerLocal_ = local;
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled()) return;
    Vector2 delta = data.scrollDelta;
    // A plain wheel scrolls whichever single axis the view moves along.
    if (vertical && !horizontal && Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
    // The larger component wins: for a horizontal view, a delta of (0, 1) becomes (1, 1), and
    // MoveContent then drops the y part.
    if (horizontal && !vertical && Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
    // Positive scroll shows what is above: the content moves down.
    MoveContent(Vector2(delta.x, -delta.y) * scrollSensitivity);
}

// Records the starting position as the baseline, so it is not reported as a change.
void ScrollRect::Start() {
    lastReported_ = normalizedPosition();
    reportedOnce_ = true;
}

void ScrollRect::LateUpdate() {
    const Vector2 now = normalizedPosition();
    // If no baseline exists yet, this frame just sets one and notifies nobody.
    if (!reportedOnce_) {
        lastReported_ = now;
        reportedOnce_ = true;
        return;
    }
    if (now == lastReported_) return;
    // Stored before the listeners run, so a listener that scrolls the content again has its move
    // reported in the next LateUpdate rather than lost.
    lastReported_ = now;
    if (horizontalScrollbar) horizontalScrollbar->SetValueWithoutNotify(now.x);
    if (verticalScrollbar) verticalScrollbar->SetValueWithoutNotify(now.y);
    onValueChanged.Invoke(now);
}

}  // namespace engine::ui
