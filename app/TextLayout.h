#pragma once
// Lays a UI string out in its rect: UTF-8, '\n' breaks, word wrap at the rect's width, alignment, and the
// rich-text tags <color=#rrggbb[aa]>/<color=name>, <b>, <i> and <size=n> (the last three are dropped, the
// text keeps one face and size). A tag that does not parse is kept as text.
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace app {

class GlyphAtlas;

struct PlacedGlyph {
    float x0, y0, x1, y1;  // rect-local pixels, origin bottom left, y up
    float u0, v0, u1, v1;  // atlas uvs of (x0, y0) and (x1, y1)
    engine::Color color;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    int lines = 0;
    float width = 0.0f;  // widest line
};

// `pixelSize` is the on-screen em size; the atlas may be baked at another size and is scaled to it.
TextBlock LayoutText(const GlyphAtlas& atlas, std::string_view text, float pixelSize, float rectWidth,
                     float rectHeight, engine::ui::TextAnchor alignment, const engine::Color& color,
                     bool richText = true, float lineSpacing = 1.0f);

}  // namespace app
