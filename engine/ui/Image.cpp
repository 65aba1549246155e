/*
 * Clamps the fill to 0..1 and sizes an image to its sprite.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

void Image::SetNativeSize() {
    if (sprite.empty()) return;
    if (RectTransform* rt = rectTransform()) {
        // With the anchors together, sizeDelta is the whole size.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta(sprite.size);
    }
}

}  // namespace engine::ui
