/*
 * Drives an image's opacity from a timer that restarts when the object is enabled; Update advances
 * it and Apply turns it into alpha.
 */
#include "content/quests/FadeOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace content::quests {

void FadeOverlay::Update() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= kClearUntil) {
        gameObject().SetActive(false);
        return;
    }
    Apply();
}

void FadeOverlay::Apply() {
    auto* image = gameObject().GetComponent<engine::ui::Image>();
    if (!image) return;
    float alpha = 1.0f;
    // Alpha is 0.5 at 0.5 s, 1 between the limits, and 0.5 again at 3 s.
    if (elapsed_ < kDarken) alpha = elapsed_ / kDarken;
    else if (elapsed_ > kHoldUntil) alpha = 1.0f - (elapsed_ - kHoldUntil) / (kClearUntil - kHoldUntil);
    engine::Color color = image->color;
    color.a = std::clamp(alpha, 0.0f, 1.0f);
    image->color = color;
}

}  // namespace content::quests
