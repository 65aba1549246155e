#pragma once
// The animation demo's walker: turns timeline cues into animator parameters and plays its footsteps as sound
// and dust. Content only: the hero has its own controller.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace content {

class DemoBot : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> voice;
    engine::Ref<engine::ParticleSystem> dust;
    float walkSpeed = 1.0f;

    int footsteps = 0;
    int waves = 0;

    void Awake() override;

private:
    void SetWalking(int on);
    void Wave();
    void OnFootstep(int foot);
    void OnWave();
};

}  // namespace content
