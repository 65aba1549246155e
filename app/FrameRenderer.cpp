/*
 * Draws one frame in layers: the scene, the UI canvases, the immediate-mode buttons and, if
 * switched on, the statistics overlay. Counts are gathered in a fresh RenderStats that passes
 * through the scene and UI renderers and replaces the stored one at the end.
 */
#include "app/FrameRenderer.h"

#include <cstdio>

#include "app/SceneRenderer.h"
#include "app/TextureCache.h"
#include "app/UiRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UiDrawList.h"

namespace app {

// The texture cache is handed to both renderers, so it must be declared before them; it is then
// also destroyed after them.
struct FrameRenderer::Impl {
    TextureCache textures;
    SceneRenderer scene{textures};
    UiRenderer ui{textures};
    float smoothedSeconds = 0.0f;
};

FrameRenderer::FrameRenderer() : impl_(std::make_unique<Impl>()) {}
FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::hasFont() const { return impl_->ui.hasFont(); }

void FrameRenderer::Draw(int width, int height, float frameSeconds) {
    Impl& s = *impl_;
    RenderStats stats;
    s.scene.Draw(engine::RenderWorld::Get().Collect(), width, height, stats);
    s.ui.Begin(width, height);
    s.ui.AddCanvases(engine::ui::BuildUiDrawList(), stats);
    // Developer menus' immediate-mode buttons, laid out from the top-left corner.
    for (const engine::Gui::DrawnButton& b : engine::Gui::Drawn()) {
        // Button rectangles measure y down from the top, the UI renderer up from the bottom: in a
        // 720 high window, y = 10 and height 30 give a bottom of 680.
        const float bottom = static_cast<float>(height) - b.rect.y - b.rect.height;
        s.ui.AddRect({b.rect.x, bottom, b.rect.width, b.rect.height}, engine::Color(0.15f, 0.15f, 0.18f, 0.85f));
        s.ui.AddText(b.label, b.rect.x + 12.0f, bottom + b.rect.height * 0.5f + 9.0f, 18.0f, engine::Color::white);
    }
    // The overlay shows the previous frame's counts: this frame's are not known until it is drawn.
    if (overlay_) {
        // The first frame sets the average directly; later ones count for a tenth, so 16 ms
        // followed by a 26 ms frame shows 17 ms.
        s.smoothedSeconds = s.smoothedSeconds <= 0.0f ? frameSeconds : s.smoothedSeconds * 0.9f + frameSeconds * 0.1f;
        char line[256];
        const float ms = s.smoothedSeconds * 1000.0f;
        std::snprintf(line, sizeof line,
                      "%.1f ms (%.0f fps)\ndraw calls %d\nobjects %d (culled %d)\nfigure parts %d, wheels %d\n"
                      "shadow casters %d (%d draws)\ntriangles %ld (shadow %ld)\nUI items %d",
                      ms, ms > 0.0f ? 1000.0f / ms : 0.0f, stats_.drawCalls, stats_.objects, stats_.culled,
                      stats_.figureParts, stats_.wheels, stats_.shadowCasters, stats_.shadowDraws, stats_.triangles,
                      stats_.shadowTriangles, stats_.uiItems);
        const float size = 16.0f;
        // Room for eight lines at 1.2 times the text size, 8 * 16 * 1.2 = 153.6 pixels, with its
        // top 8 pixels below the window's edge.
        s.ui.AddRect({8.0f, static_cast<float>(height) - 8.0f - 8.0f * size * 1.2f, 15.0f * size, 8.0f * size * 1.2f},
                     engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
        s.ui.AddText(line, 16.0f, static_cast<float>(height) - 14.0f, size, engine::Color(0.6f, 1.0f, 0.6f, 1.0f));
    }
    s.ui.End(stats);
    stats_ = stats;
}

}  // namespace app
