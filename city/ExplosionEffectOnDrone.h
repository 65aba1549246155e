#pragma once
// The blow-up of a small flying machine, bound in scene data: its renderers turn black, its pieces fly off on
// their own bodies and go after 2 s, and the machine itself gets an explosion push.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class ExplosionEffectOnDrone : public engine::MonoBehaviour {
public:
    static constexpr float kPieceSeconds = 2.0f;
    static constexpr float kForce = 60.0f;
    static constexpr float kRadius = 10.0f;

    std::shared_ptr<engine::Material> blackMaterial;
    std::vector<engine::Ref<engine::Transform>> parts;
    std::vector<engine::Ref<engine::MeshRenderer>> renders;

    void Explode();
};
