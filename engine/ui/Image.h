#pragma once
// A sprite or a flat colour. Filled images draw `fillAmount` of themselves along `fillMethod` from
// `fillOrigin` (the window cuts the quad); raycasts take the whole rect whatever the fill.
// alphaHitTestMinimumThreshold is kept for the window's pixel test; headless raycasts take the whole rect.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// fillOrigin: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float alphaHitTestMinimumThreshold = 0.0f;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);
    // Sizes the rect to the sprite's native size.
    void SetNativeSize();

private:
    float fillAmount_ = 1.0f;
};

// An image drawn straight from a texture, with a UV window.
class RawImage : public Graphic {
public:
    std::string texture;
    float uvX = 0.0f, uvY = 0.0f, uvWidth = 1.0f, uvHeight = 1.0f;
};

}  // namespace engine::ui
