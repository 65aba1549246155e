#pragma once
// Picks the canvas scale factor from the screen. ScaleWithScreenSize blends, in log space, the width ratio
// and the height ratio to the reference resolution by matchWidthOrHeight (0 width, 1 height), the way the
// usual scaler does, so a layout made at the reference size keeps its proportions. Expand instead takes the
// smaller of the two ratios, so the whole reference area is on screen at any aspect (the canvas grows the other
// way); Shrink takes the larger, so the canvas never exceeds it.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public MonoBehaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    // The factor in ConstantPixelSize mode.
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;

    float ComputeScaleFactor(int screenWidth, int screenHeight) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
