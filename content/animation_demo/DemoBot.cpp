/*
 * Messages registered in Awake drive the bot: walking and waving set animator parameters, while
 * footsteps and finished cues update counters and effects. Separately, LateUpdate turns the bot
 * homewards when it strays.
 */
#include "content/animation_demo/DemoBot.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"

namespace content {

void DemoBot::Awake() {
    home_ = transform().position();
    RegisterMessage<int>("SetWalking", std::function<void(int)>([this](int on) { SetWalking(on); }));
    RegisterMessage("Wave", [this] { Wave(); });
    RegisterMessage<int>("OnFootstep", std::function<void(int)>([this](int foot) { OnFootstep(foot); }));
    RegisterMessage("OnWave", [this] { OnWave(); });
}

void DemoBot::LateUpdate() {
    engine::Vector3 away = transform().position() - home_;
    // Height is dropped, so the leash is horizontal and the bot stays upright when turned. From
    // home (0, 1, 0), standing at (3, 1, 0) gives length 3, beyond 2.5, so it faces -x.
    away.y = 0.0f;
    if (away.magnitude() <= leash) return;
    transform().SetRotation(engine::Quaternion::LookRotation(-away));
}

void DemoBot::SetWalking(int on) {
    // walkSpeed is read only here, at the moment of the cue.
    if (animator) animator->SetFloat("Speed", on ? walkSpeed : 0.0f);
}

void DemoBot::Wave() {
    if (animator) animator->SetTrigger("Wave");
}

void DemoBot::OnFootstep(int /*foot*/) {
    ++footsteps;
    if (voice) voice->PlayOneShot(engine::AudioClip::Load("demo_footstep"), 0.6f);
    if (dust) dust->Emit(4);
}

void DemoBot::OnWave() {
    ++waves;
    engine::Debug::Log("[demo] the bot waves");
}

}  // namespace content
