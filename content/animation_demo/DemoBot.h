#pragma once
// The animation demo's walker: turns timeline cues into animator parameters and plays its footsteps as sound
// and dust. Content only: the hero has its own controller.
// Its walk curves, and each loop of the timeline starts the curve where the last one ended, so left alone it
// drifts off the stage; past `leash` metres from where it started it heads back.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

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
    float leash = 2.5f;

    int footsteps = 0;
    int waves = 0;

    void Awake() override;
    void LateUpdate() override;

private:
    void SetWalking(int on);
    void Wave();
    void OnFootstep(int foot);
    void OnWave();

    engine::Vector3 home_;
};

}  // namespace content
