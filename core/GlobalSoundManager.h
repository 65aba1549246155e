#pragma once
// The front-end sound manager: starts the music of the first scene through the sound manager, plays one-shot
// menu and button effects at full volume on its own effects source and holds the menu clips. Registered as
// the persistent singleton of its type (see Singleton.h); its two callbacks do nothing.
//
// audioSource is kept for the scene data but unused; so are the robot and car selection clips.
#include <memory>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class GlobalSoundManager : public Singleton<GlobalSoundManager> {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> effectAudioSource;
    Clip cashSound;
    Clip startUpSound;
    Clip mainMenuBGSound;
    Clip completeText;
    Clip robotSelected;
    Clip selectARobot;
    Clip selectACar;
    Clip carSelected;
    Clip welcome;
    Clip shortSiren;
    Clip shortRobot;

    void playBgSound(Clip bgSound);
    // Nothing: the scenes that call it when they start keep whatever plays.
    void stopBGSound() {}
    void playThisEffect(Clip clipToPlay);
    void playCashSound();

    void Start() override;
    void OnApplicationQuitCallback() override {}
    void OnEnableCallback() override {}
};
