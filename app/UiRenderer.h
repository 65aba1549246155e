#pragma once
// Draws the UI on top of the scene from engine::ui::BuildUiDrawList(): images (sprite textures or flat
// colour, cut by their fill), raw images and text (DejaVu through stb_truetype), in canvas sorting order,
// clipped by masks. Geometry follows each item's screen corners, so canvas scaling, rotation and tweens show.
//
// Choices worth knowing:
// - Text size on screen is the item's font size times its rect's scale on screen; glyphs come from an atlas
//   baked near that pixel size. Bold uses the bold face when found; italic is slanted.
// - Sliced and tiled images draw as simple ones (the draw list carries no sprite borders); preserveAspect
//   fits the sprite's own aspect inside the rect.
// - All quads of a frame go up in one buffer; a draw is issued per run of one fill (flat colour, picture or
//   glyphs, each with its own shader), one sprite texture or glyph atlas and one clip rect. Solid items (alpha 1, no see-through texels) draw
//   first, front to back, without blending, over a depth buffer of their own; text and see-through items
//   follow in order, blended (app/UiBatches.h).
// The overlay uses AddRect/AddText between Begin and End.
#include <memory>
#include <string_view>
#include <vector>

#include "app/RenderStats.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine::ui {
struct UiCanvasDraw;
}

namespace app {

class TextureCache;

class UiRenderer {
public:
    explicit UiRenderer(TextureCache& textures);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool hasFont() const;

    void Begin(int width, int height);
    void AddCanvases(const std::vector<engine::ui::UiCanvasDraw>& canvases, RenderStats& stats);
    // Screen pixels from the bottom left.
    void AddRect(const engine::Rect& rect, const engine::Color& color);
    // Left-aligned from the top-left corner (x, y), at this pixel size.
    void AddText(std::string_view text, float x, float y, float pixelSize, const engine::Color& color);
    void End(RenderStats& stats);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
