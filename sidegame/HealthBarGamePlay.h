#pragma once
// The health bar above a side-game enemy: every frame its fill is the enemy's health over its full health.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}
class EnemyHealthManager;

class HealthBarGamePlay : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> healthBar;
    engine::Ref<EnemyHealthManager> healthManager;

    void Awake() override;
    void Update() override;
};
