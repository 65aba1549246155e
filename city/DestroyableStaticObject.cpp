/*
 * Takes a prop from standing to wrecked: Start freezes it and begins a vicinity check every three
 * seconds, the hero's trigger contact frees its body, and a collision or bullet breaks it. Both
 * hit paths share Break and the hit_ flag, which lets a single removal be scheduled. Remove then
 * pays and takes the prop out of the scene.
 */
#include "city/DestroyableStaticObject.h"

#include "core/GlobalGameManager.h"
#include "core/LocalGameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "hero/PlayerManager.h"

void DestroyableStaticObject::Start() {
    // The first child stands in for an unassigned model; a childless prop has nothing to toggle,
    // and CheckVicinity returns at once.
    if (!objectToDisable && transform().childCount() > 0) objectToDisable = &transform().GetChild(0)->gameObject();
    if (PlayerManager* players = PlayerManager::instance.get())
        if (players->robot) toFollow.emplace_back(&players->robot->transform());
    ENGINE_INVOKE_REPEATING(CheckVicinity, 0.0f, 3.0f);
    if (!_rb) _rb = gameObject().GetComponent<engine::Rigidbody>();
    if (_rb) _rb->SetIsKinematic(true);
    if (!_audioSrc) _audioSrc = gameObject().GetComponent<engine::AudioSource>();
    if (!actionEffectObject) actionEffectObject = transform().Find("ActionEffect");
}

void DestroyableStaticObject::CheckVicinity() {
    if (!objectToDisable) return;
    bool near = false;
    // One follower in range is enough. At the default 30, a hero 29 units away shows the model and
    // one at exactly 30 does not.
    for (const auto& follower : toFollow)
        if (follower && (follower->position() - transform().position()).magnitude() < distanceToOn) near = true;
    objectToDisable->SetActive(near);
}

void DestroyableStaticObject::OnTriggerEnter(engine::Collider& other) {
    // A kinematic body ignores forces, so it has to be freed before the collision's impulse can
    // shove it.
    if (other.gameObject().CompareTag("Player") && _rb) _rb->SetIsKinematic(false);
}

void DestroyableStaticObject::OnCollisionEnter(engine::Collision& collision) {
    if (engine::GameObject* other = collision.gameObject()) OnHit(*other, collision.rigidbody());
}

void DestroyableStaticObject::OnHit(engine::GameObject& other, engine::Rigidbody* otherBody) {
    if (!other.CompareTag("Player") && !other.CompareTag("Bullet")) return;
    // The first hit starts the eight seconds; later hits can still push the prop but do not extend
    // its time.
    if (!hit_) {
        hit_ = true;
        ENGINE_INVOKE(Remove, kRemoveSeconds);
    }
    if (changeColourToBlack) Blacken();
    if (!otherBody) return;
    const engine::Vector3 velocity = otherBody->velocity();
    // Scaling by the prop's own mass cancels it out: a hitter moving at 5 adds 5 to the prop's
    // speed whether its mass is 2 or 20.
    if (_rb) _rb->AddForce(velocity * _rb->mass(), engine::ForceMode::Impulse);
    playCollisionSound();
    Break(velocity);
}

void DestroyableStaticObject::hitByBullet(const engine::Vector3& forceDirectionVector) {
    if (_rb) _rb->SetIsKinematic(false);
    playCollisionSound();
    // The direction becomes the impulse given to each piece, so a unit vector yields a strength of
    // 10 before the upward offset.
    Break(forceDirectionVector * 10.0f);
    if (!hit_) {
        hit_ = true;
        ENGINE_INVOKE(Remove, kRemoveSeconds);
    }
}

void DestroyableStaticObject::playCollisionSound() {
    if (!_audioSrc || collisionClips.empty()) return;
    _audioSrc->PlayOneShot(collisionClips[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(collisionClips.size())))]);
}

void DestroyableStaticObject::Blacken() {
    for (auto* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        renderer->material().SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void DestroyableStaticObject::Break(const engine::Vector3& force) {
    for (auto* piece : gameObject().GetComponentsInChildren<engine::Collider>(true)) {
        engine::GameObject& go = piece->gameObject();
        // Skips the prop itself and parts that already have a body. Since a body is added to each
        // piece below, a second hit does not launch the same piece again.
        if (&go == &gameObject() || go.GetComponent<engine::Rigidbody>()) continue;
        if (!go.activeSelf()) go.SetActive(true);
        piece->SetEnabled(true);
        auto* body = go.AddComponent<engine::Rigidbody>();
        // With the default offset of 20, a force of (5, 0, 0) becomes an impulse of (5, 20, 0),
        // throwing the piece mostly upward.
        body->AddForce(force + engine::Vector3::up * _yForceOffset, engine::ForceMode::Impulse);
        engine::Destroy(&go, kPieceSeconds);
    }
}

void DestroyableStaticObject::Remove() {
    if (_rb) _rb->SetIsKinematic(true);
    // Paid here, as the prop is switched off for good, and only once.
    if (!paid_) {
        paid_ = true;
        if (GlobalGameManager* global = GlobalGameManager::Instance()) global->addToCoins(kCoins, false);
        if (LocalGameManager* manager = LocalGameManager::instance.get()) ++manager->totalCarsDestroyed;
    }
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
}
