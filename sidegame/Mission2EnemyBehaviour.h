#pragma once
// A gunman of the second mission: when alerted it runs to its firing position and kills its list of people
// one after another, one per `timeToKillEnemy` seconds of aiming. Space and Left Shift are its development keys
// (start the run without marking the alert; restart the waypoint walk).
#include <cstdint>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/spline/SplineMove.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
class AIAlertSystem;
class EnemyHealthManager;

class Mission2EnemyBehaviour : public engine::MonoBehaviour {
public:
    engine::Ref<EnemyHealthManager> healtManager;
    engine::Ref<spline::splineMove> spline;
    engine::Ref<spline::PathManager> manger;
    engine::Ref<ragdoll::RagdollController> ragdoll;
    engine::Ref<engine::AudioSource> firingSource;
    std::vector<engine::Ref<engine::Transform>> waypoints;
    int currentWaypoint = 0;
    int speedToMove = 2;
    std::vector<engine::Ref<engine::Transform>> allEnemyTarget;
    int i = 0;
    engine::Ref<engine::Transform> target;
    bool alert = false, canShoot = true, completed = false, canDamage = true;
    float timeToKillEnemy = 2.0f;
    float gamePlayTimeCalculation = 0.0f;
    engine::Ref<engine::GameObject> muzzleFlash;

    void Start() override;
    void OnDisable() override;
    void Update() override;

    void AlertEnemy();
    void Move();
    void ResetAll();
    void ReachesAtTheGivenPoint();
    void OnDeath();

private:
    void RunToFiringPoint();
    void SetShooting(bool value);
    bool AnyTargetAlive() const;
    engine::Coroutine Firing();

    engine::Ref<AIAlertSystem> alertRelay_;
    std::uint64_t alertListener_ = 0;
    bool subscribed_ = false;
};
