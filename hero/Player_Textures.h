#pragma once
// Swaps the textures of two hero models' materials (bound to UI in the scene): texture n becomes the main and the
// detail texture, the colour white, or `colorForRedTexture` for the red one (3 on the first model, 1 on the
// second). An index outside the list is logged and changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

class Player_Textures : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::Material> heroModel1Material;
    std::shared_ptr<engine::Material> heroModel2Material;
    std::vector<std::string> heroModel1Texture;
    std::vector<std::string> heroModel2Texture;
    engine::Color colorForRedTexture = engine::Color::red;

    void heroModel1TextureChange(int n);
    void heroModel2TextureChange(int n);
};
