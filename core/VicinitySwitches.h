#pragma once
// Scene-editor path drawing, the empty spawner marker, a creature firing the weapon launcher, and a switch that
// shows a prop's detail only while the hero (or another followed object) is near.
// Choices: the editor's "selected" is the `selected` flag (developer builds only); TurnOnInVicinity without a
// child does nothing, with one log line.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "platform/weapons/WeaponLauncher.h"


class PathFollowAI : public engine::MonoBehaviour {
public:
    static constexpr float kPointRadius = 0.3f;

    engine::Color lineColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<engine::Ref<engine::Transform>> nodes;
    bool selected = false;

    void Update() override;
    void OnDrawGizmosSelected();
};

class ObjectSpawner : public engine::MonoBehaviour {};

class WolfShooting : public engine::MonoBehaviour {
public:
    engine::Ref<platform::weapons::WeaponLauncher> weaponControler;
    bool firing = false;
    engine::Ref<engine::GameObject> missileButtonImg;  // not read

    void Start() override;
    void Update() override;
    void ShootFire(bool check) { firing = check; }
    void MissileFire();
};

class TurnOnInVicinity : public engine::MonoBehaviour {
public:
    static constexpr float kCheckPeriod = 2.0f;

    std::string tagToFollow = "Player";  // not read
    engine::Ref<engine::AudioSource> audiosource;
    std::shared_ptr<const engine::AudioClip> audioclip;
    engine::Ref<engine::GameObject> objectToDisable;
    float distanceToOn = 50.0f;
    std::vector<engine::Ref<engine::GameObject>> toFollow;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Coroutine Check();
};
