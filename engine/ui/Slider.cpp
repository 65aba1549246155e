/*
 * Maps a pointer position to a value between two limits and shows it through the anchors of a fill
 * and a handle. Pointer input becomes a normalized position, SetNormalizedValue converts it to the
 * value range, and Set clamps, stores, redraws and notifies. The limits and the rounding flag feed
 * the same path, so changing one can change the value and tell listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Set skips the redraw when the value is unchanged, yet the normalized position still moves
    // with the limits: value 5 in 0..10 sits at 0.5, but in -10..10 at 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // Sorting the limits keeps the clamp valid when min_ is greater than max_.
    float out = Mathf::Clamp(v, Mathf::Min(min_, max_), Mathf::Max(min_, max_));
    if (wholeNumbers_) out = Mathf::Round(out);
    return out;
}

void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by, so the position is taken as 0.
    if (Mathf::Approximately(min_, max_)) return 0.0f;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(min_, max_, n)); }

void Slider::UpdateVisuals() {
    const int axis = Vertical(direction) ? 1 : 0;
    const float n = normalizedValue();
    if (fillRect) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        // The fill grows from the end where the value starts: at n = 0.25 it spans 0 to 0.25, or
        // 0.75 to 1 when reversed.
        if (Reversed(direction))
            lo[axis] = 1.0f - n;
        else
            hi[axis] = n;
        fillRect->SetAnchors(lo, hi);
    }
    if (handleRect) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        // Both anchors meet at one point on the slide axis, while the other axis stays stretched
        // from 0 to 1.
        lo[axis] = hi[axis] = Reversed(direction) ? 1.0f - n : n;
        handleRect->SetAnchors(lo, hi);
    }
}

void Slider::UpdateFromPointer(const Vector2& screenPoint) {
    RectTransform* area = nullptr;
    if (handleRect) area = handleRect->parentRect();
    if (!area && fillRect) area = fillRect->parentRect();
    if (!area) area = dynamic_cast<RectTransform*>(&transform());
    if (!area) return;
    const Rect r = area->rect();
    const int axis = Vertical(direction) ? 1 : 0;
    const Vector3 local = area->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, area->position().z));
    const float size = r.size()[axis];
    if (size <= 0.0f) return;
    // A press 50 into an area 200 long gives 0.25; with limits 0 and 10 that is 2.5, which whole
    // numbers round to 2.
    float n = Mathf::Clamp01((Vector2(local.x, local.y)[axis] - r.min()[axis]) / size);
    if (Reversed(direction)) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateFromPointer(data.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Places the fill and handle for the starting value, which may not have gone through a Set
    // that redraws.
    UpdateVisuals();
}

}  // namespace engine::ui
