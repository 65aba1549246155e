#pragma once
// On a street enemy made by the traffic spawner: once the player is more than `clearDistance` away and the
// body is seen by no camera, the enemy leaves the spawn container and goes half a second later; the manager's
// count of live enemies drops when it is gone.
// Choices: the despawn runs once per enemy; the count never drops below zero.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}
class HumanoidAi;

class DestroyEnemy : public engine::MonoBehaviour {
public:
    static constexpr float kRemoveSeconds = 0.5f;

    float clearDistance = 150.0f;
    engine::Ref<engine::GameObject> myRoot;
    engine::Ref<engine::Renderer> myBody;
    engine::Ref<engine::GameObject> Minimap;
    bool human = false;
    bool vehicle = false;
    engine::Ref<HumanoidAi> m_humanoid;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void EnemyDied() {}
    bool leaving() const { return leaving_; }

private:
    bool leaving_ = false;
};
