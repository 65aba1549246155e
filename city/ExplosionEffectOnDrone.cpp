/*
 * Blackens, breaks up and pushes the machine in that order; empty entries are skipped, and the
 * push needs a rigid body on the machine itself.
 */
#include "city/ExplosionEffectOnDrone.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

void ExplosionEffectOnDrone::Explode() {
    for (auto& renderer : renders) {
        if (!renderer) continue;
        // One entry per material slot: a renderer with three materials gets three black ones, so
        // no slot keeps its old look.
        std::vector<std::shared_ptr<engine::Material>> black(renderer->sharedMaterials().size(), blackMaterial);
        renderer->SetSharedMaterials(std::move(black));
    }
    for (auto& piece : parts) {
        if (!piece) continue;
        engine::GameObject& go = piece->gameObject();
        if (!go.GetComponent<engine::Rigidbody>()) go.AddComponent<engine::Rigidbody>();
        go.AddComponent<engine::BoxCollider>();
        // Keeps the world pose, so the piece does not jump when it leaves its parent.
        piece->SetParent(nullptr, true);
        engine::Destroy(go, kPieceSeconds);
    }
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
        body->AddExplosionForce(kForce, transform().position(), kRadius);
}
