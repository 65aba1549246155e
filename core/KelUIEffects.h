#pragma once
// Fade settings kept on a UI object by the scene data; enabling it does nothing.
#include <functional>

#include "core/KELUITypes.h"
#include "engine/core/MonoBehaviour.h"

class KelUIEffects : public engine::MonoBehaviour {
public:
    bool playOnEnable = false;
    bool isAnimating = false;
    std::function<void()> tweenEnded;
    EffectType inTween = EffectType::fadeIn;
    EffectType outTween = EffectType::fadeIn;
};
