#pragma once
// The base of the city's gunmen: health, ranges, the shot cycle and the base death (message, points, kill
// count, removal 5 s later). HumanoidAi builds the per-frame behaviour on top.
// Choices:
// - The shot cycle is two delayed calls on scaled time (a pause holds it): flashes off after `fireRate`, the
//   cycle free again after 2 x `fireRate`.
// - Shot lines run to the shorter of `bulletSpwnPoint` and `muzzleFlash`, so a template with fewer flashes
//   than spawn points shoots fewer lines instead of reading past the end.
// - The sight and shot lines skip the enemy's own colliders (they start inside its body).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
class Transform;
namespace ui {
class Slider;
}
}  // namespace engine

class Enemy : public engine::MonoBehaviour {
public:
    enum class AnimationType { Humanoid = 0, Generic = 1, Legacy = 2 };
    enum class ShooingType { rayCast = 0, lineCast = 1, bullet = 2 };

    static constexpr int kKillPoints = 100;
    static constexpr float kRemoveSeconds = 5.0f;

    bool isAlien = false;
    int totalHealth = 100;
    int currentHealth = 100;
    bool isDead = false;
    bool isCop = false;
    engine::Ref<engine::ui::Slider> healthSlider;
    engine::Ref<engine::GameObject> bar;
    float attackDistance = 10.0f;
    float detectDistance = 20.0f;
    int damage = 1;
    std::string tagToDetect = "Player";
    engine::Ref<engine::NavMeshAgent> agent;
    float fireRate = 0.5f;
    engine::Ref<engine::Transform> lookAt;
    engine::Ref<engine::Transform> target;
    AnimationType animType = AnimationType::Humanoid;
    ShooingType shootType = ShooingType::lineCast;
    engine::Prefab bullet;
    engine::Ref<engine::Animator> animMechanim;
    std::vector<engine::Ref<engine::Transform>> bulletSpwnPoint;
    std::vector<engine::Ref<engine::Transform>> muzzleFlash;
    engine::Ref<engine::Transform> head;
    engine::RaycastHit hit;
    engine::Ref<engine::AudioSource> audS;
    bool shot = false;
    // Invoked with the enemy's transform when a non-cop dies; level missions pay their own points here.
    std::function<void(engine::Transform&)> EnemyDistroyed;

    void Start() override;

    virtual void Hit();
    virtual void Move(engine::NavMeshAgent* navAgent, engine::Transform* to);
    virtual void Stop(engine::NavMeshAgent* navAgent);
    virtual void Attack();
    virtual void MuzzleFlash(bool show);
    virtual void SendDamage(engine::GameObject& other);
    virtual void Dead();
    virtual void LookAt(engine::Transform& to);

    void SetTarget(engine::Transform* to) { target = to; }
    void Init();
    void SetUpAi();

protected:
    // Whether a line from `from` to `to` hits a collider other than this enemy's own; fills `out`.
    bool LineHit(const engine::Vector3& from, const engine::Vector3& to, engine::RaycastHit& out) const;

private:
    void ShootLines();
    void HideFlashes() { MuzzleFlash(false); }
    void EndShot() { shot = false; }
    void RemoveSelf();
};
