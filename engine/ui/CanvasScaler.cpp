/*
 * Turns a screen size into the scale that Canvas::Refresh applies, and refreshes the canvas on the
 * same object when the scaler is switched on or off.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0001f ? scaleFactor : 0.0001f;
    // Guards the two divisions below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float ratioW = static_cast<float>(screenWidth) / referenceResolution.x;
    const float ratioH = static_cast<float>(screenHeight) / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) return std::max(0.0001f, std::min(ratioW, ratioH));
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(0.0001f, std::max(ratioW, ratioH));
    const float logW = std::log2(ratioW);
    const float logH = std::log2(ratioH);
    const float blended = Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(matchWidthOrHeight));
    // Blending logarithms gives a geometric mean: ratios 2 and 1 at match 0.5 have logs 1 and 0,
    // so the result is 2^0.5, about 1.41, not 1.5.
    return std::pow(2.0f, blended);
}

void CanvasScaler::OnEnable() {
    if (auto* c = GetComponent<Canvas>()) c->Refresh();
}

void CanvasScaler::OnDisable() {
    if (auto* c = GetComponent<Canvas>()) c->Refresh();
}

}  // namespace engine::ui
