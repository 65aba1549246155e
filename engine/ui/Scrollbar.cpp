/*
 * Turns a pointer position along a track into a 0..1 value and shows that value through the
 * handle's anchors. Presses and drags go through UpdateFromPointer to Set, which clamps, snaps,
 * stores, redraws and then notifies, so a listener already sees the new value and handle position.
 * value_ and size_ together fix the span the handle covers.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
bool Vertical(ScrollbarDirection d) {
    return d == ScrollbarDirection::BottomToTop || d == ScrollbarDirection::TopToBottom;
}
bool Reversed(ScrollbarDirection d) {
    return d == ScrollbarDirection::RightToLeft || d == ScrollbarDirection::TopToBottom;
}
}  // namespace

void Scrollbar::SetSize(float v) {
    size_ = Mathf::Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    float clamped = Mathf::Clamp01(v);
    // Five steps leave 4 gaps: 0.3 * 4 = 1.2 rounds to 1, giving 0.25. The > 1 test also keeps the
    // divisor from being zero.
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        clamped = Mathf::Round(clamped * steps) / steps;
    }
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    const int axis = Vertical(direction) ? 1 : 0;
    const float v = Reversed(direction) ? 1.0f - value_ : value_;
    Vector2 lo = Vector2::zero, hi = Vector2::one;
    // The handle travels over the part its size leaves free: value 0.5 with size 0.2 gives anchors
    // 0.4 to 0.6.
    lo[axis] = v * (1.0f - size_);
    hi[axis] = lo[axis] + size_;
    handleRect->SetAnchors(lo, hi);
}

void Scrollbar::UpdateFromPointer(const Vector2& screenPoint) {
    auto* track = handleRect ? handleRect->parentRect() : dynamic_cast<RectTransform*>(&transform());
    if (!track) return;
    const Rect r = track->rect();
    const int axis = Vertical(direction) ? 1 : 0;
    const Vector3 local = track->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, track->position().z));
    const float free = r.size()[axis] * (1.0f - size_);
    // A handle that fills the track has no room to move, so the value stays as it is and the
    // division below is skipped.
    if (free <= 0.0f) return;
    // Centres the handle on the pointer: on a track 100 long with size 0.2, a press 50 from the
    // start gives (50 - 10) / 80 = 0.5.
    const float handleStart = Vector2(local.x, local.y)[axis] - r.min()[axis] - r.size()[axis] * size_ * 0.5f;
    float v = Mathf::Clamp01(handleStart / free);
    if (Reversed(direction)) v = 1.0f - v;
    SetValue(v);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateFromPointer(data.position);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateFromPointer(data.position);
}

}  // namespace engine::ui
