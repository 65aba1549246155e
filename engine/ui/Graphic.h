#pragma once
// Base of everything the UI draws. `color` is the graphic's own colour; selectables tint it through
// `CrossFadeColor` (applied at once: the window does not animate tints) and the draw colour is
// color × tint with alpha × the effective canvas-group alpha.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on this object or above.
    Canvas* canvas() const;

    void CrossFadeColor(const Color& target, float duration = 0.0f, bool ignoreTimeScale = true,
                        bool useAlpha = false);
    void CrossFadeAlpha(float alpha, float duration = 0.0f, bool ignoreTimeScale = true);
    Color tint() const { return tint_; }
    Color drawColor() const;

private:
    Color tint_ = Color::white;
    float alphaTint_ = 1.0f;
};

}  // namespace engine::ui
