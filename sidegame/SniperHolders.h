#pragma once
// Plain holders of side-game scene data, with no logic of their own.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

// Marks the object that carries the first guns of the rig.
class IntialGunsData : public engine::MonoBehaviour {};

// Marks the object that carries the first-person rig's scene events.
class FPSEngineEvents : public engine::MonoBehaviour {};

class MatHandler : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::Material> MyMaterials;
};

class MeshModelBehaviour : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> obj;
};
