/*
 * Derives a rect from its parent's rect, its anchors, pivot and sizeDelta, and converts between
 * the stored local position and the anchored position. Setters for anchors, pivot and size pass
 * through one helper that records the anchored positions of the whole subtree, makes the change
 * and reapplies them. The offset setters and the stretch helper are built on those setters. World
 * corners, screen bounds and hit tests start from the same derived rect.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {

// The descent stops at a child that is not a RectTransform: rects below it lay out against an
// empty rect, so a change up here cannot alter their reference.
void CollectRects(RectTransform& rt, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    out.emplace_back(&rt, rt.anchoredPosition());
    for (Transform* child : rt.children())
        if (auto* c = dynamic_cast<RectTransform*>(child)) CollectRects(*c, out);
}

}  // namespace

template <class F>
void RectTransform::KeepingLayout(F&& change) {
    // Parents come before children, so reapplying in order sees each parent's final rect.
    std::vector<std::pair<RectTransform*, Vector2>> saved;
    // Must run before the change, because anchoredPosition is computed from the current anchors
    // and parent sizes.
    CollectRects(*this, saved);
    change();
    for (auto& [rt, pos] : saved) rt->SetAnchoredPosition(pos);
}

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::ParentRect() const {
    if (auto* p = parentRect()) return p->rect();
    return Rect(0, 0, 0, 0);
}

// In the parent's local space, the same space as localPosition. With a parent spanning -200..200,
// anchors 0.25 and 0.75 give -100 and 100, and a pivot of 0.25 puts the reference at -50.
Vector2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRect();
    const Vector2 aMin = pr.min() + Vector2::Scale(pr.size(), anchorMin_);
    const Vector2 aMax = pr.min() + Vector2::Scale(pr.size(), anchorMax_);
    return aMin + Vector2::Scale(aMax - aMin, pivot_);
}

Rect RectTransform::rect() const {
    const Rect pr = ParentRect();
    // The stretched part comes from the parent: a width of 400 with anchors 0 and 1 and sizeDelta
    // -20 gives 380. Equal anchors leave just sizeDelta.
    const Vector2 size = Vector2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 lp = localPosition();
    return Vector2(lp.x, lp.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    const Vector2 p = AnchorReference() + v;
    const Vector3 lp = localPosition();
    // Leaves the transform alone when nothing moves, which matters as KeepingLayout reapplies
    // positions over whole subtrees.
    if (lp.x == p.x && lp.y == p.y) return;
    SetLocalPosition(Vector3(p.x, p.y, lp.z));
}

void RectTransform::SetAnchorMin(const Vector2& v) { KeepingLayout([&] { anchorMin_ = v; }); }
void RectTransform::SetAnchorMax(const Vector2& v) { KeepingLayout([&] { anchorMax_ = v; }); }
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    KeepingLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(const Vector2& v) { KeepingLayout([&] { pivot_ = v; }); }
void RectTransform::SetSizeDelta(const Vector2& v) {
    // Layout passes set the same size repeatedly; this spares them the subtree walk.
    if (v == sizeDelta_) return;
    KeepingLayout([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 delta = v - offsetMin();
    // Worked out before the size changes, since offsetMin depends on sizeDelta. Raising the lower
    // edge by 10 with a pivot of 0.5 shrinks the size by 10 and moves the pivot by 5, so the upper
    // edge stays put.
    const Vector2 pos = anchoredPosition() + Vector2::Scale(delta, Vector2::one - pivot_);
    SetSizeDelta(sizeDelta_ - delta);
    SetAnchoredPosition(pos);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 delta = v - offsetMax();
    // The mirror case: the pivot moves by its own share of delta, which keeps the lower edge
    // fixed.
    const Vector2 pos = anchoredPosition() + Vector2::Scale(delta, pivot_);
    SetSizeDelta(sizeDelta_ + delta);
    SetAnchoredPosition(pos);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect pr = ParentRect();
    Vector2 sd = sizeDelta_;
    // Inverts the size formula in rect(): for a size of 300 in a parent of 400 with anchors 0 and
    // 1, sizeDelta becomes -100.
    sd[i] = size - pr.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

RectTransform& CreateRect(const std::string& name, Transform& parent, Vector2 anchoredPosition, Vector2 sizeDelta) {
    // The cast holds because the object is created with a RectTransform as its transform.
    auto& rt = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(name, &parent)->transform());
    rt.SetSizeDelta(sizeDelta);
    rt.SetAnchoredPosition(anchoredPosition);
    return rt;
}

void RectTransform::StretchToParent(float inset) {
    SetAnchors(Vector2::zero, Vector2::one);
    SetPivot(Vector2(0.5f, 0.5f));
    // An inset of 10 makes the rect 20 smaller than its parent; centred, that leaves 10 on each
    // side.
    SetSizeDelta(Vector2(-2.0f * inset, -2.0f * inset));
    SetAnchoredPosition(Vector2::zero);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint(Vector3(r.xMin(), r.yMin(), 0)), TransformPoint(Vector3(r.xMin(), r.yMax(), 0)),
            TransformPoint(Vector3(r.xMax(), r.yMax(), 0)), TransformPoint(Vector3(r.xMax(), r.yMin(), 0))};
}

Rect RectTransform::ScreenRect() const {
    const auto c = GetWorldCorners();
    // Starts from a real corner and grows over all four, so rotated or mirrored rects still give
    // ordered bounds.
    Vector2 lo(c[0].x, c[0].y), hi = lo;
    for (const Vector3& p : c) {
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool RectTransform::ContainsWorldPoint(const Vector2& screenPoint) const {
    // A rect scaled to nothing (a button shrunk away by a tween) covers no point; the safe inverse below would
    // map every point onto its pivot and let it catch taps anywhere on screen.
    const Vector3 scale = lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    // Project onto the rect's plane: screen-space UI lies at z = 0 facing the viewer.
    const Vector3 local = InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, position().z));
    const Rect r = rect();
    // The edges count as inside, so a point on a border shared by two rects hits both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine::ui
