#pragma once
// Everything the window draws in a frame: the scene through its cameras, the UI canvases on top, and the
// F3 overlay (frame time, draw calls, objects) above all. Needs a current GL context for its whole life.
#include <memory>

#include "app/RenderStats.h"

namespace app {

class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws the running engine's scene and UI into a drawable of this size.
    void Draw(int width, int height, float frameSeconds);
    void ToggleOverlay() { overlay_ = !overlay_; }
    bool overlay() const { return overlay_; }
    bool hasFont() const;
    // What the last Draw cost.
    const RenderStats& stats() const { return stats_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    RenderStats stats_;
    bool overlay_ = false;
};

}  // namespace app
