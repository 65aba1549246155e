/*
 * Spawns the registered hero and camera prefabs, joins them and returns pointers to the parts that
 * walking, jumping and camera tests read. Ground lays a box whose top is at height zero, the
 * height at which SpawnHero puts him by default. Both prefabs must be registered before SpawnHero
 * runs; otherwise it returns an OnFoot full of nulls, so check hero before using the rest.
 */
#pragma once
// The game's own hero (the registered "Hero" prefab with the hero animator and camera values) standing on a
// wide ground box, for tests of walking, jumping and the camera as the city runs them.
#include <string>

#include "content/hero/HeroPrefab.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/CharacterInput.h"
#include "hero/CheckGrounded.h"
#include "hero/FreeMovementAbility.h"
#include "hero/JumpAbility.h"
#include "hero/KeepPlayerGrounded.h"
#include "hero/StrafeMovementAbility.h"
#include "hero/TaviroCamera.h"
#include "hero/TaviroController.h"

namespace herotest {

// Holds plain pointers and owns nothing. t() and flatVelocity() dereference them unchecked, so
// call them only after a successful spawn.
struct OnFoot {
    engine::GameObject* hero = nullptr;
    QRV::TaviroController* controller = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Animator* animator = nullptr;
    QRV::FreeMovementAbility* free = nullptr;
    QRV::StrafeMovementAbility* strafe = nullptr;
    QRV::JumpAbility* jump = nullptr;
    QRV::TaviroCamera* camera = nullptr;

    engine::Transform& t() const { return hero->transform(); }
    // Drops the vertical part so that a jump or fall doesn't count as walking speed: (3, 5, 4)
    // becomes (3, 0, 4), a speed of 5.
    engine::Vector3 flatVelocity() const {
        const engine::Vector3 v = body->velocity();
        return {v.x, 0.0f, v.z};
    }
};

inline engine::GameObject* Ground(float size = 200.0f) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider>()->SetSize({size, 1.0f, size});
    // The box is 1 high, so its centre must sit half a unit below zero for the top to lie at zero.
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    return ground;
}

inline OnFoot SpawnHero(const engine::Vector3& at = {0.0f, 0.0f, 0.0f}) {
    OnFoot h;
    const auto prefab = engine::PrefabRegistry::Find(std::string(content::hero::kHeroPrefab));
    const auto cameraPrefab = engine::PrefabRegistry::Find(std::string(content::hero::kHeroCameraPrefab));
    // Checked before anything is instantiated, so a missing prefab leaves no half-built hero
    // behind.
    if (!prefab || !cameraPrefab) return h;
    h.hero = engine::Instantiate(*prefab, at, engine::Quaternion());
    engine::GameObject* camera = engine::Instantiate(*cameraPrefab);
    content::hero::WireHeroCamera(*h.hero, *camera);
    h.controller = h.hero->GetComponent<QRV::TaviroController>();
    h.body = h.hero->GetComponent<engine::Rigidbody>();
    h.animator = h.hero->GetComponent<engine::Animator>();
    h.free = h.hero->GetComponent<QRV::FreeMovementAbility>();
    h.strafe = h.hero->GetComponent<QRV::StrafeMovementAbility>();
    h.jump = h.hero->GetComponent<QRV::JumpAbility>();
    h.camera = camera->GetComponent<QRV::TaviroCamera>();
    return h;
}

}  // namespace herotest
