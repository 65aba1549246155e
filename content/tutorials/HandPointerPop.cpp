/*
 * Animates a pointer on unscaled time: it grows back to full size whenever something shrinks it,
 * and bobs around the height it had in Awake.
 */
#include "content/tutorials/HandPointerPop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace content::tutorials {

void HandPointerPop::Awake() { restY_ = transform().localPosition().y; }

void HandPointerPop::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    // From 0 with size 1, a 0.03 s frame adds 0.1, so growing takes 0.3 s.
    const float scale = std::min(size, transform().localScale().x + size * dt / kGrowSeconds);
    transform().SetLocalScale({scale, scale, scale});
    clock_ += dt;
    engine::Vector3 at = transform().localPosition();
    at.y = restY_ + kBobPixels * std::sin(clock_ * 6.0f);
    transform().SetLocalPosition(at);
}

}  // namespace content::tutorials
