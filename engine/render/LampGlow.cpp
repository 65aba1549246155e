/*
 * Keeps a lamp's material colour in step with its light.
 */
#include "engine/render/LampGlow.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Painted unconditionally: lit_ starts false, so LateUpdate would see no change for a lamp that
// begins unlit.
void LampGlow::Start() { Show(light && light->isActiveAndEnabled()); }

void LampGlow::LateUpdate() {
    const bool on = light && light->isActiveAndEnabled();
    if (on != lit_) Show(on);
}

void LampGlow::Show(bool on) {
    lit_ = on;
    if (auto* renderer = gameObject().GetComponent<MeshRenderer>()) renderer->material().SetColor(on ? onColour : offColour);
}

}  // namespace engine
