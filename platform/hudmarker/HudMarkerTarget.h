#pragma once
// Stand-in for the HUD-marker package's target component: a character carrying an enabled one gets an
// edge-of-screen arrow while it is off screen. Its owner switches it off when the character should no longer
// be pointed at (a dead enemy).
#include "engine/core/MonoBehaviour.h"

namespace platform::hudmarker {

class HudMarkerTarget : public engine::MonoBehaviour {};

}  // namespace platform::hudmarker
