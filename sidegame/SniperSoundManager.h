#pragma once
// The side game's sound manager. Until the side game lands: the static `Instance` (absent outside it) and the
// pause of its gameplay music.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class SniperSoundManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<SniperSoundManager> Instance;
    bool musicPaused = false;

    void Awake() override { Instance = this; }
    void PauseMusic() { musicPaused = true; }
};
