/*
 * Finds a graphic's rect and canvas, and mixes its colour, tint and alphas into the colour drawn.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    // Without useAlpha the previous tint alpha survives and just the RGB changes.
    tint_ = Color(target.r, target.g, target.b, useAlpha ? target.a : tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { alphaTint_ = alpha; }

Color Graphic::drawColor() const {
    Color c = color * tint_;
    // The alphas multiply: colour 0.5, tint 1, alphaTint_ 0.5 and group 0.8 give 0.2.
    c.a *= alphaTint_ * EffectiveGroupState(gameObject()).alpha;
    return c;
}

}  // namespace engine::ui
