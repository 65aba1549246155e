#pragma once
// The laser beam: a two-point line from the eyes to the aim, and one step of damage to whatever hittable the
// beam's ray meets first.
//
// Choices: the beam's ray skips the colliders of the hero it starts from (it leaves from inside his head), and
// reaches 5 cm past the destination, so the surface the aim found is not lost to rounding.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace QRV {

class Lazer : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> endParticel;
    engine::Ref<engine::LineRenderer> line;
    float lazerDamage = 2.0f;
    bool fireWeapon = true;
    // The hero the beam leaves from; its own colliders are not hit.
    engine::Ref<engine::Transform> owner;

    void Play(const engine::Vector3& origin, const engine::Vector3& destination);
};

}  // namespace QRV
