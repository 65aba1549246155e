/*
 * Watches the outline width and recolours the object's mesh renderers only when the highlighted
 * state flips, working from the colours recorded in Start.
 */
#include "platform/outline/Outline.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace outline {

void Outline::Start() {
    OutlineWidth = normalWidth;
    tints_.clear();
    for (auto* r : GetComponentsInChildren<engine::MeshRenderer>(true))
        tints_.push_back({engine::Ref<engine::MeshRenderer>(r), r->material().GetColor("_Color")});
}

void Outline::LateUpdate() {
    const bool on = highlighted();
    if (on == shown_) return;
    shown_ = on;
    for (auto& t : tints_) {
        if (!t.renderer) continue;
        // Halfway to white with alpha kept: a red of 0.2 becomes 0.6, and 1.0 stays 1.0.
        const engine::Color c = on ? engine::Color(0.5f * (t.color.r + 1.0f), 0.5f * (t.color.g + 1.0f),
                                                   0.5f * (t.color.b + 1.0f), t.color.a)
                                   : t.color;
        t.renderer->material().SetColor("_Color", c);
    }
}

}  // namespace outline
