#pragma once
// The kit's gun-sound player: a gun's shot plays each of its clips. The kit plays them on its own audio
// source; the game derives from it to route them through its sound manager.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class AudioClip;
}

namespace shooter_kit {

class GunSounds : public engine::MonoBehaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    std::vector<Clip> clips;

    // Plays every clip that is set; empty slots are skipped.
    void PlayShot() {
        for (const Clip& clip : clips)
            if (clip) PlayClip(clip);
    }

protected:
    virtual void PlayClip(const Clip& clip);
};

}  // namespace shooter_kit
