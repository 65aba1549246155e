#pragma once
// The full-screen fade of the HUD as the quest cut-scenes use it: shown, it darkens over 1 s, stays black
// until 2.5 s (when the cut-scene behind it switches), clears over the next second and hides itself.
#include "engine/core/MonoBehaviour.h"

namespace content::quests {

class FadeOverlay : public engine::MonoBehaviour {
public:
    static constexpr float kDarken = 1.0f, kHoldUntil = 2.5f, kClearUntil = 3.5f;

    void OnEnable() override { elapsed_ = 0.0f; Apply(); }
    void Update() override;

private:
    void Apply();
    float elapsed_ = 0.0f;
};

}  // namespace content::quests
