#pragma once
// A breakable street prop (a crate, a bin): kinematic until the hero touches it; a hit by the hero or a bullet
// blackens it, and when the hitter has a body the prop is shoved and its pieces fly apart; 8 s after a hit it
// settles and goes, paying 50 coins and counting once. Its first child (the model) shows only while the hero
// is within `distanceToOn`.
// Choices:
// - The prop pays when it is removed after a hit, once: unloading the scene or switching the prop off never
//   pays (the pay sits in the removal, which switches the prop off first).
// - Blackening colours every renderer under the prop, so the whole model shows the hit.
// - `OnHit` is what a contact runs; a bullet without a body reaches it too (tests use it for that case).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace engine

class DestroyableStaticObject : public engine::MonoBehaviour {
public:
    static constexpr int kCoins = 50;
    static constexpr float kRemoveSeconds = 8.0f;
    static constexpr float kPieceSeconds = 3.0f;

    std::string tagToFollow = "Player";
    engine::Ref<engine::GameObject> objectToDisable;
    float distanceToOn = 30.0f;
    std::vector<engine::Ref<engine::Transform>> toFollow;
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::AudioSource> _audioSrc;
    float _yForceOffset = 20.0f;
    engine::Ref<engine::Transform> actionEffectObject;
    float distanceForActive = 100.0f;
    std::vector<std::shared_ptr<const engine::AudioClip>> collisionClips;
    bool changeColourToBlack = true;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;

    void OnHit(engine::GameObject& other, engine::Rigidbody* otherBody);
    void hitByBullet(const engine::Vector3& forceDirectionVector);
    void playCollisionSound();
    void CheckVicinity();
    bool hit() const { return hit_; }
    bool paid() const { return paid_; }

private:
    void Break(const engine::Vector3& force);
    void Blacken();
    void Remove();
    bool hit_ = false;
    bool paid_ = false;
};
