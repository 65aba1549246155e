#pragma once
// The sky behind a camera that clears to the skybox: a gradient from the horizon (the fog colour when fog is
// on, else a pale sky colour) to a deeper zenith, with the sun where the first directional light shines from.
// Drawn after the opaque meshes at the far plane, so only open sky costs shading.
#include "app/GlHandle.h"
#include "app/ViewMatrices.h"
#include "engine/math/Vector3.h"

namespace engine {
struct RenderSettingsData;
}

namespace app {

class SkyPass {
public:
    SkyPass();
    // `towardSun` is zero when no directional light shines.
    void Draw(const ViewMatrices& view, const engine::RenderSettingsData& settings, const engine::Vector3& towardSun,
              const engine::Vector3& sunColour);

private:
    gl::Handle program_;
    gl::Handle vao_;
};

}  // namespace app
