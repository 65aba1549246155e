#pragma once
// The game's hero on a ground box with a tween driver, aiming his rope from a free-standing aim object (so a
// test points the shot exactly), and boxes to shoot at.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/AirborneAbility.h"
#include "hero/FlyingAbility.h"
#include "hero/Rope.h"
#include "hero/RopeClimbingAbility.h"
#include "hero/Tweener.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/HeroOnFootKit.h"

namespace herotest {

struct RopeScene {
    engine::testing::World world;
    engine::GameObject* ground = Ground();
    engine::GameObject* tweener = nullptr;
    OnFoot hero;
    QRV::RopeClimbingAbility* rope = nullptr;
    QRV::FlyingAbility* flying = nullptr;
    QRV::AirborneAbility* airborne = nullptr;
    engine::GameObject* aim = nullptr;

    explicit RopeScene(const engine::Vector3& start = {0.0f, 0.0f, 0.0f}) {
        tweener = engine::GameObject::Create("Tweener");
        tweener->AddComponent<QRV::Tweener>();
        hero = SpawnHero(start);
        if (!hero.hero) return;
        rope = hero.hero->GetComponent<QRV::RopeClimbingAbility>();
        flying = hero.hero->GetComponent<QRV::FlyingAbility>();
        airborne = hero.hero->GetComponent<QRV::AirborneAbility>();
        aim = engine::GameObject::Create("Aim");
        AimFrom({start.x, start.y + 1.5f, start.z - 2.0f}, {start.x, start.y + 1.5f, start.z + 10.0f});
        hero.controller->cameraTrans = aim;
        world.AdvanceSeconds(0.3f);
    }

    void AimFrom(const engine::Vector3& from, const engine::Vector3& at) {
        aim->transform().SetPosition(from);
        aim->transform().LookAt(at);
    }
    void Press(const char* button) { world.PressButton(button); }
    // The press reaches the ability at the next physics step, and the shot it asks for runs at the one after.
    void PressRope() {
        world.PressButton("Rope");
        world.AdvanceSeconds(0.04f);
    }
    bool LineShown() const { return rope->actualRope && rope->actualRope->RopeEnabled(); }
    bool Gravity() const { return hero.body->useGravity(); }
};

inline engine::GameObject* Block(const char* name, const std::string& tag, const engine::Vector3& at,
                                 const engine::Vector3& size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    go->transform().SetPosition(at);
    return go;
}

}  // namespace herotest
