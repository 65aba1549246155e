#pragma once
// The ears of the scene. Its volume and pause are global (static), as the engine has them, and reset with each
// engine run; the component itself marks the listening position for spatial sound.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    // 0..1, applied by the output to everything.
    static float volume();
    static void SetVolume(float value);
    // While paused, sources hold their place (except those that ignore the listener's pause).
    static bool pause();
    static void SetPause(bool value);
};

}  // namespace engine
