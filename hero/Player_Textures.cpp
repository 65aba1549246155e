/*
 * Both methods hand their own material, texture list and red index to one helper, which checks
 * them before changing anything.
 */
#include "hero/Player_Textures.h"

#include <string>

#include "engine/core/Log.h"

namespace {

void Change(engine::Material* material, const std::vector<std::string>& textures, int n, int redIndex,
            const engine::Color& red) {
    if (!material) return;
    // With four textures, 0 to 3 pass while -1 and 4 are refused; an empty list refuses every
    // index.
    if (n < 0 || n >= static_cast<int>(textures.size())) {
        engine::Debug::LogWarning("[hero] no hero texture " + std::to_string(n) + "; the model keeps its look");
        return;
    }
    material->SetMainTexture(textures[static_cast<std::size_t>(n)]);
    material->SetTexture("_DetailAlbedoMap", textures[static_cast<std::size_t>(n)]);
    // White clears an earlier tint: going from 3 to 0 on the first model removes the red.
    material->SetColor(n == redIndex ? red : engine::Color::white);
}

}  // namespace

void Player_Textures::heroModel1TextureChange(int n) {
    Change(heroModel1Material.get(), heroModel1Texture, n, 3, colorForRedTexture);
}

void Player_Textures::heroModel2TextureChange(int n) {
    Change(heroModel2Material.get(), heroModel2Texture, n, 1, colorForRedTexture);
}
