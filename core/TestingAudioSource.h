#pragma once
// A test bench for clips: each press of the space key plays the next clip on its source, back to the first
// after the last.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class TestingAudioSource : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioSource> audio;
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    int i = -1;

    void Update() override;
};
