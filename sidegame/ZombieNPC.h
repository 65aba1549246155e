#pragma once
// The per-zombie glue of the waves: its death counts a kill (unless it is a tutorial dummy), its arrival at
// the fence and each hit there go to the wave controller, and its health image follows its health.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}
class EnemyHealthManager;
class ZombiesModeHandler;

class ZombieNPC : public engine::MonoBehaviour {
public:
    int pathNo = 0;
    engine::Ref<ZombiesModeHandler> handler;
    int damage = 10;
    bool boss = false;
    bool dummyZombie = false;
    engine::Ref<engine::ui::Image> healthImage;
    engine::Ref<EnemyHealthManager> healthManager;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnZombieDead();
    void OnPlayerReached();
    void Damage();

private:
    engine::Action<>::ListenerId deathListener_ = 0;
    bool subscribed_ = false;
};
