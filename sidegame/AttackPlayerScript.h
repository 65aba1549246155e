#pragma once
// An enemy of a sniper mission that reacts to the player's shots: once alerted it strikes its alerted pose,
// turns to its target, may fire back, and may flee along a path; reaching that path's end fails the level.
//
// Choices recorded here:
// - The shooting routine is a coroutine on scaled time; `OnDeath` stops it and it never starts again unless
//   `SetDead(false)` revives the enemy.
// - A `canDamageTarget` kill sets the person's health to 0 before its death call, so it dies once and the
//   routine ends; the kill passes nothing on to the level.
// - Projectiles fly on a tween tied to the projectile, so a projectile removed early takes its tween with it.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/spline/SplineMove.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class AIAlertSystem;
class EnemyHealthManager;

class AttackPlayerScript : public engine::MonoBehaviour {
public:
    static constexpr float kDamageToPlayer = 0.75f;

    engine::Ref<AIAlertSystem> system_;
    engine::Ref<spline::splineMove> move;
    engine::Ref<spline::PathManager> manager;
    bool shoot = false, canReactAndRun = false;
    float runAfterReactionTime = 8.0f;
    bool useSameWayPoint = false, addOnCompletListner = false, yoyo = false;
    std::string perimeterName;
    engine::Ref<engine::GameObject> muzzleFlash;
    engine::Ref<engine::Transform> target;
    bool canDamageTarget = false, isHelicopter = false;
    bool alreadyInAction = false, canNotRunitAgain = false, dead = false;
    bool donotDamage = false;
    int loops = 0;

    void Start() override;
    void OnDestroy() override;

    void BulletFired();
    void RunAfterReaction();
    void InvokeLookAt();
    void PathComplete();
    void FalLevel();
    void SetDead(bool value);
    void OnDeath();
    void TurnOnMuzzleFlash();
    void TurnOffMuzzleFlash();
    void Damage();

    bool fleeing() const { return canNotRunitAgain; }

private:
    engine::Coroutine Shooting();
    void StartShooting();
    void SetPose(bool alerted);
    void FireProjectile();
    void KillTarget();
    bool TargetAlive() const;
    int OwnHealth() const;

    engine::Ref<EnemyHealthManager> health_;
    engine::CoroutineHandle shooting_;
    bool shootingRuns_ = false;
};
