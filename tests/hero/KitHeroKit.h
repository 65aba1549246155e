#pragma once
// The kit character of the demos on a ground box with a tween driver and its third-person camera, and boxes
// to aim at. The character stands at the origin facing +z; the camera looks level over it.
#include <string>

#include "content/hero/KitHeroPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/Climbing.h"
#include "hero/RopeManager.h"
#include "hero/Tweener.h"
#include "hero/WebThrow.h"
#include "platform/shooterkit/CharacterMotor.h"
#include "platform/shooterkit/ThirdPersonCamera.h"
#include "platform/shooterkit/ThirdPersonInput.h"
#include "tests/engine/testing/World.h"

namespace kittest {

inline engine::GameObject* Box(const char* name, const std::string& tag, const engine::Vector3& at,
                               const engine::Vector3& size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (!tag.empty()) go->SetTag(tag);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    go->transform().SetPosition(at);
    return go;
}

struct KitScene {
    engine::testing::World world;
    engine::GameObject* ground = Box("Ground", "", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
    engine::GameObject* character = nullptr;
    engine::GameObject* camera = nullptr;
    Climbing* climbing = nullptr;
    RopeManager* rope = nullptr;
    WebThrow* web = nullptr;
    shooter_kit::CharacterMotor* motor = nullptr;
    shooter_kit::ThirdPersonInput* input = nullptr;
    engine::Rigidbody* body = nullptr;

    explicit KitScene(const char* prefab = "KitCharacter", const engine::Vector3& start = {0.0f, 0.0f, 0.0f}) {
        engine::GameObject::Create("Tweener")->AddComponent<QRV::Tweener>();
        camera = engine::PrefabRegistry::Place(std::string(content::hero::kKitCameraPrefab));
        character = engine::PrefabRegistry::Place(prefab);
        if (!camera || !character) return;
        character->transform().SetPosition(start);
        content::hero::WireKitCamera(*character, *camera);
        climbing = character->GetComponent<Climbing>();
        rope = character->GetComponent<RopeManager>();
        web = character->GetComponent<WebThrow>();
        motor = character->GetComponent<shooter_kit::CharacterMotor>();
        input = character->GetComponent<shooter_kit::ThirdPersonInput>();
        body = character->GetComponent<engine::Rigidbody>();
        world.AdvanceSeconds(0.2f);
    }

    engine::Vector3 position() const { return character->transform().position(); }
    // Steps frames until `done` holds, at most `seconds`; true when it held.
    template <class Fn>
    bool StepUntil(Fn done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            world.StepFrames(1);
        }
        return done();
    }
    // Ropes onto the building ahead and waits for the arrival.
    bool RopeOntoBuilding() {
        rope->RopeButtonClicked();
        return StepUntil([this] { return climbing->startClimbing; }, 4.0f);
    }
};

}  // namespace kittest
