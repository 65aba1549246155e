#pragma once
// The HUD-marker package's settings, as far as the game sets them: the camera its off-screen markers are
// projected through. The vehicle hand-off points it at whichever camera shows the player.
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace platform::hudmarker {

struct HudMarkers {
    static inline engine::Ref<engine::Camera> playerCamera;
};

}  // namespace platform::hudmarker
