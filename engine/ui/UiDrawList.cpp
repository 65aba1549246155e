/*
 * Flattens the UI into per-canvas lists of plain draw items. UiService supplies the graphics
 * already refreshed, sorted and clipped; this code drops those that are inactive, fully
 * transparent or of a kind Fill does not know, and copies what drawing needs from the rest. The
 * strings and numbers are copies, but object and canvas still point at live objects.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

namespace {

// Copies the fields that belong to the graphic's concrete type and returns false for other types,
// which the caller then leaves out.
bool Fill(UiDrawItem& item, const Graphic& g) {
    if (auto* image = dynamic_cast<const Image*>(&g)) {
        item.kind = UiDrawKind::Image;
        item.sprite = image->sprite.name;
        item.imageType = image->type;
        item.fillMethod = image->fillMethod;
        item.fillAmount = image->fillAmount();
        item.fillOrigin = image->fillOrigin;
        item.fillClockwise = image->fillClockwise;
        item.preserveAspect = image->preserveAspect;
        return true;
    }
    if (auto* raw = dynamic_cast<const RawImage*>(&g)) {
        item.kind = UiDrawKind::RawImage;
        item.texture = raw->texture;
        return true;
    }
    if (auto* text = dynamic_cast<const Text*>(&g)) {
        item.kind = UiDrawKind::Text;
        item.text = text->text;
        item.fontSize = text->drawFontSize();
        item.fontStyle = text->fontStyle;
        item.alignment = text->alignment;
        for (const auto& c : g.gameObject().components()) {
            auto* effect = dynamic_cast<const Shadow*>(c.get());
            if (!effect || !effect->enabled()) continue;
            // An Outline is also a Shadow, so the cast above accepts both and this test tells them
            // apart. Both flags can be set, but there is one colour and distance, taken from the
            // last enabled effect.
            if (dynamic_cast<const Outline*>(effect))
                item.outline = true;
            else
                item.shadow = true;
            item.effectColor = effect->effectColor;
            item.effectDistance = effect->effectDistance;
        }
        return true;
    }
    return false;
}

}  // namespace

std::vector<UiCanvasDraw> BuildUiDrawList() {
    std::vector<UiCanvasDraw> out;
    if (!Engine::Exists()) return out;
    for (const OrderedGraphic& og : Engine::Current().Service<UiService>().OrderedGraphics()) {
        const Graphic& g = *og.graphic;
        const RectTransform* rt = g.rectTransform();
        if (!rt || !g.isActiveAndEnabled()) continue;
        UiDrawItem item;
        if (!Fill(item, g)) continue;
        item.color = g.drawColor();
        if (item.color.a <= 0.0f) continue;
        item.object = &g.gameObject();
        item.corners = rt->GetWorldCorners();
        item.screenRect = rt->ScreenRect();
        item.clipped = og.clipped;
        item.clipRect = og.clipRect;
        // Opens an entry at a canvas's first visible item, so a canvas with none gets no entry.
        // This relies on OrderedGraphics keeping the graphics of a canvas together.
        if (out.empty() || out.back().canvas != og.canvas)
            out.push_back(UiCanvasDraw{og.canvas, og.sortingOrder, {}});
        out.back().items.push_back(std::move(item));
    }
    return out;
}

}  // namespace engine::ui
