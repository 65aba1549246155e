/*
 * Switches an object between its own renderers and farObject's by distance to the main camera.
 * Refresh chooses the level, and Apply touches renderers only when it changes.
 */
#include "engine/render/LodGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr float kHysteresis = 2.0f;
}

void LodGroup::Start() { Refresh(); }

void LodGroup::Apply(bool far) {
    // Renderers are gathered once, so farObject must be set before the first Refresh and later
    // additions are not switched.
    if (!collected_) {
        collected_ = true;
        for (Renderer* r : gameObject().GetComponentsInChildren<Renderer>(true))
            if (!farObject || &r->gameObject() != farObject.get()) near_.emplace_back(r);
        far_ = !far;  // force the first switch
    }
    if (far == far_) return;
    far_ = far;
    for (const Ref<Renderer>& r : near_)
        if (r) r->SetEnabled(!far);
    if (farObject)
        if (auto* r = farObject->GetComponent<Renderer>()) r->SetEnabled(far);
}

void LodGroup::Refresh() {
    const Camera* camera = Camera::main();
    if (!camera) {
        Apply(false);
        return;
    }
    const float limit = switchDistance * QualitySettings::lodBias();
    const float d = Vector3::Distance(camera->transform().position(), transform().position());
    // With a limit of 45, a near object goes far beyond 47 and returns at 43 or less.
    const bool far = far_ && collected_ ? d > limit - kHysteresis : d > limit + kHysteresis;
    Apply(far);
}

}  // namespace engine
