#pragma once
// Stand-ins for the zombies' animation clips and the wave banner's animation: a walker that reaches the end
// of its path reports its arrival at the fence and then hits it every `hitInterval` s while its animator runs;
// the banner calls its hook `showFor` s after it appears and hides itself.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ZombieNPC;
class NextWaveUI;

namespace content::sidegame {

class ZombieAttackClip : public engine::MonoBehaviour {
public:
    float hitInterval = 1.5f;

    void Start() override;
    void Update() override;

private:
    bool atFence_ = false, dead_ = false;
    float untilHit_ = 0.0f;
};

class WaveBannerClip : public engine::MonoBehaviour {
public:
    float showFor = 2.5f;

    void OnEnable() override;
    void Update() override;

private:
    float shown_ = 0.0f;
};

}  // namespace content::sidegame
