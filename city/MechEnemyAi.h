#pragma once
// The city's heavy enemies: a walking mech that chases and fires salvos, and an anti-aircraft gun that tracks
// its target. Not an Enemy: its health is a small record, it plays single legacy clips and fires visual
// bullets from its spawn points every 2 s.
// Choices:
// - "TakeDamage" (the bullets) only wears the health down; only ApplyDamage, which the hero's weapons reach
//   through a hit relay on the mech, can kill it.
// - The fire cycle runs on scaled time (a pause holds it).
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class GameObject;
class NavMeshAgent;
class Rigidbody;
class Transform;
}  // namespace engine

class MechEnemyAi : public engine::MonoBehaviour {
public:
    enum class ShootType { rocket = 0, canon = 1 };
    enum class AiType { FollowPlayer = 0, Stationary = 1, WayPoint = 2 };
    enum class CurrentPlayer { robot = 0, jet = 1 };
    enum class ModelType { battleship = 0, antiAircraft = 1, mech = 2 };

    struct AnimationClass {
        std::string death, walk, run, idle, shootCanon, shootRocket;
    };
    struct Health {
        int totalHealth = 1000;
        int currentHealth = 1000;
    };
    struct MechTypeClass {
        float distanceToDetect = 120.0f;
        float distanceToAttack = 90.0f;
    };

    static constexpr float kFireCycleSeconds = 2.0f;

    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::Transform> target;
    float detectDiastance = 60.0f;
    float attackDistance = 30.0f;
    bool isAlive = true;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Rigidbody> rb;
    AnimationClass animClipClass;
    Health health;
    MechTypeClass mechTypeProp;
    engine::Prefab bullet;
    engine::Ref<engine::GameObject> muzzleFlash;
    ShootType shootType = ShootType::canon;
    AiType aiType = AiType::FollowPlayer;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    CurrentPlayer player = CurrentPlayer::robot;
    ModelType modelType = ModelType::mech;
    bool isShooting = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Target(engine::Transform* targ) { target = targ; }
    void TakeDamage(int damage);
    void ApplyDamage(int damage);
    void OnDead();
    void PlayerMove();
    void PlayerStopMove();
    void PlayerShoot();
    void LookAtTarget();
    void BulletSpawn();
    // Copies of `bullet` made so far (for the city's checks).
    int salvos() const { return salvos_; }

private:
    void Play(const std::string& clip);
    void EndMechCycle();
    void EndGunCycle();
    int salvos_ = 0;
};
