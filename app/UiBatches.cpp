/*
 * Turns the UI's pieces into an upload order and two lists of merged draws. PlanUi walks the
 * pieces twice with one running vertex count, so the draws' ranges hold only if the caller copies
 * the vertices in exactly the order of `pieces`. UiDepth then spreads the layers over clip-space
 * depth.
 */
#include "app/UiBatches.h"

#include <algorithm>

namespace app {

namespace {

bool SameClip(const UiRun& a, const UiRun& b) {
    if (a.clipped != b.clipped) return false;
    return !a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
                          a.clip.height == b.clip.height);
}

// Appends piece `p` (uploaded at vertex `at`) to the draws, extending the last draw when it can take it.
void Append(std::vector<UiRun>& draws, const UiRun& p, int at) {
    if (!draws.empty()) {
        UiRun& d = draws.back();
        if (d.first + d.count == at && d.fill == p.fill && SameClip(d, p) && d.texture == p.texture &&
            d.atlas == p.atlas) {
            d.count += p.count;
            return;
        }
    }
    UiRun d = p;
    d.first = at;
    draws.push_back(d);
}

}  // namespace

UiPlan PlanUi(const std::vector<UiPiece>& pieces) {
    UiPlan plan;
    int at = 0;
    for (std::size_t i = pieces.size(); i-- > 0;) {
        const UiPiece& p = pieces[i];
        // Counted before the skip, so blended and empty pieces also widen the depth range.
        plan.layers = std::max(plan.layers, p.layer + 1);
        if (!p.opaque || p.run.count <= 0) continue;
        plan.pieces.push_back(static_cast<int>(i));
        Append(plan.opaqueDraws, p.run, at);
        at += p.run.count;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const UiPiece& p = pieces[i];
        if (p.opaque || p.run.count <= 0) continue;
        plan.pieces.push_back(static_cast<int>(i));
        Append(plan.blendedDraws, p.run, at);
        at += p.run.count;
    }
    return plan;
}

// Both ends of the range stay unused: with 3 layers n is 4, and layers 0, 1 and 2 get 0.5, 0 and
// -0.5.
float UiDepth(int layer, int layers) {
    const float n = static_cast<float>(std::max(layers, 1) + 1);
    return 1.0f - 2.0f * static_cast<float>(std::clamp(layer, 0, std::max(layers, 1) - 1) + 1) / n;
}

}  // namespace app
