#pragma once
// The data of a second cloak variant; nothing reads or writes it, its values are the scene's.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

class Invisible_Power : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> invisibleShaderObj;
    engine::Ref<engine::GameObject> normalShaderObj;
    std::shared_ptr<engine::Material> material;
    engine::Color lighterColor;
    engine::Color darkColor;
    float time = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> otherObjects;
    bool hideOtherobject = false;
    engine::Color tempcolour;
    float count = 0.0f;
};
