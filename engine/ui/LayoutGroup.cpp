/*
 * Computes sizes and offsets for a group's active child rects from the group's own rect, then
 * hands them to one shared placing routine. Rows and columns share a single algorithm that works
 * on a main and a cross axis, while the grid first settles its column and row counts. Both leave
 * everything untouched when the group's transform is not a RectTransform or no child takes part.
 * Offsets are measured down and right from the group's top-left corner, padding included.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// 0, 0.5 or 1 for the alignment's column and row (row 0 is the top).
Vector2 AlignmentFactors(TextAnchor a) {
    // Relies on the enum listing anchors row by row, three to a row: value 5 is column 2, row 1,
    // giving (1, 0.5).
    const int i = static_cast<int>(a);
    return Vector2(static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f);
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    // An inactive child takes no slot, so its neighbours close the gap; children without a
    // RectTransform are skipped too.
    for (Transform* child : transform().children())
        if (auto* rt = dynamic_cast<RectTransform*>(child); rt && rt->gameObject().activeSelf()) out.push_back(rt);
    return out;
}

void LayoutGroup::Place(RectTransform& child, float left, float top, float width, float height) {
    // Both anchors go to the parent's top-left corner, so sizeDelta is the full size and positions
    // count from that corner. The test avoids walking the child's whole subtree when nothing would
    // change.
    if (child.anchorMin() != Vector2(0, 1) || child.anchorMax() != Vector2(0, 1))
        child.SetAnchors(Vector2(0, 1), Vector2(0, 1));
    child.SetSizeDelta(Vector2(width, height));
    const Vector2 pivot = child.pivot();
    // The anchored position locates the pivot, not the corner, and y grows upwards. Left 10, top
    // 20, size 100 by 40 and a centred pivot give (60, -40).
    child.SetAnchoredPosition(Vector2(left + width * pivot.x, -(top + height * (1.0f - pivot.y))));
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!self) return;
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const Rect r = self->rect();
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    // Index of the main axis in a Vector2; 1 - main is the cross axis.
    const int main = vertical_ ? 1 : 0;
    const float innerMain = vertical_ ? innerH : innerW;
    const float innerCross = vertical_ ? innerW : innerH;
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    const Vector2 align = AlignmentFactors(childAlignment);
    const float alignMain = vertical_ ? align.y : align.x;
    const float alignCross = vertical_ ? align.x : align.y;

    const float n = static_cast<float>(children.size());
    std::vector<float> sizes;
    // There is one gap fewer than there are children; the non-empty check above keeps this from
    // going negative.
    float total = spacing * (n - 1.0f);
    for (RectTransform* c : children) {
        sizes.push_back(c->rect().size()[main]);
        total += sizes.back();
    }
    // With 320 of inner space, three children of 60 and spacing 10, total is 200 and each slot
    // gains 40. Children that already overflow are not shrunk.
    const float extraPerSlot = expandMain && innerMain > total ? (innerMain - total) / n : 0.0f;
    const float used = total + extraPerSlot * n;
    // Zero when expansion has used up the space. When the children overflow, this is negative for
    // centred or far alignment, so they spill over the near edge as well.
    float cursor = (innerMain - used) * alignMain;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        const float slot = sizes[i] + extraPerSlot;
        // A grown size is read back as the child's own size on the next pass; total then equals
        // the inner space, so repeated layouts do not keep growing it.
        const float size = controlMain ? slot : sizes[i];
        const float inSlot = (slot - size) * alignMain;
        // Filling the cross axis needs both control and expand; otherwise the child keeps its size
        // and is merely aligned.
        const float crossSize = controlCross && expandCross ? innerCross : c.rect().size()[1 - main];
        const float crossPos = (innerCross - crossSize) * alignCross;
        if (vertical_)
            Place(c, padding.left + crossPos, padding.top + cursor + inSlot, crossSize, size);
        else
            Place(c, padding.left + cursor + inSlot, padding.top + crossPos, size, crossSize);
        cursor += slot + spacing;
    }
}

void GridLayoutGroup::SetLayout() {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!self) return;
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const Rect r = self->rect();
    const int count = static_cast<int>(children.size());
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        const int rows = std::max(1, constraintCount);
        // Rounds up so that the last children still get a column: 7 children in 3 rows need 3
        // columns.
        columns = (count + rows - 1) / rows;
    } else {
        // A row of n cells has n - 1 gaps, so one extra spacing is added to the width before
        // dividing: (320 + 10) / (100 + 10) fits 3 cells. At least one column is kept, however
        // narrow the group.
        columns = std::max(1, static_cast<int>((innerW + spacing.x) / (cellSize.x + spacing.x)));
    }
    // Unused columns would widen the block and throw off its alignment. Since count is at least 1
    // here, the division below never sees zero.
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    const float blockW = columns * cellSize.x + (columns - 1) * spacing.x;
    const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    const Vector2 align = AlignmentFactors(childAlignment);
    const float startX = padding.left + (innerW - blockW) * align.x;
    const float startY = padding.top + (innerH - blockH) * align.y;
    for (int i = 0; i < count; ++i) {
        const int col = i % columns;
        const int row = i / columns;
        Place(*children[static_cast<std::size_t>(i)], startX + col * (cellSize.x + spacing.x),
              startY + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace engine::ui
