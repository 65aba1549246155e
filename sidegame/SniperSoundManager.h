#pragma once
// The side game's own sound manager, apart from the main game's: music, button clicks, one-shot effects,
// ambience, heartbeat and crowd. `Instance` is the first manager that woke, for as long as it lives; a later
// one does not replace it. A manager without a one-shot source makes its own child "enemyKilledAudioSoure"
// holding the kill sound.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class SniperSoundManager : public engine::MonoBehaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    static constexpr const char* kKillSourceName = "enemyKilledAudioSoure";

    static inline engine::Ref<SniperSoundManager> Instance;

    engine::Ref<engine::AudioSource> uiEffectSounds, soundSource, gamePlayAudioSource, ambientSource, heartBeat,
        crowdScreaming;
    Clip enemyKilledAudioClip, mmSound, gamePlaySoundClip, zombieModeGpBg, levelStartClip, breathInClip,
        breathOutClip, scopeInOutClip;

    void Awake() override;

    void PlayButtonSound();
    void PlayEnemyKilledSound();
    void PlayOnShot(const Clip& clip);
    void PlayMusic(const Clip& clip);
    void ResumeMusic();
    void PauseMusic();
};
