/*
 * Moves a material's texture offset in step with game time, once Start has found the material
 * index valid.
 */
#include "city/UVscroll.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void UVscroll::Start() {
    rend = GetComponent<engine::Renderer>();
    valid_ = rend && materialId >= 0 && static_cast<std::size_t>(materialId) < rend->sharedMaterials().size();
    if (!valid_)
        engine::Debug::LogWarning("[city] texture scroll on '" + gameObject().name() + "': no material " +
                                  std::to_string(materialId) + ", nothing scrolls");
}

void UVscroll::Update() {
    if (!valid_ || !rend) return;
    // The shared material is changed, so other renderers using it scroll too.
    auto& material = rend->sharedMaterials()[static_cast<std::size_t>(materialId)];
    if (!material) return;
    const float t = engine::Time::time();
    // Taken from absolute time, not added up: at 4 s and speed 0.5 the offset is 2.
    material->SetMainTextureOffset({t * scrollSpeedX, t * scrollSpeedY});
}
