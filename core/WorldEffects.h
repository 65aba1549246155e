#pragma once
// Small effect components on scene props: the navigation path line, flickering wind objects, the underwater
// fog switch, the rim-glow pulse, the rope's speed-particle hook, spinning and drifting props, the chain
// orienter and the explosion on contact. Each runs from its own frame calls.
// Choices: WindEffect with fewer than two objects does nothing (one log line) instead of drawing an index
// that is not there; UpdateShaderRimPower reads game time since the start of the run.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "hero/RopeClimbingAbility.h"

class LineScript : public engine::MonoBehaviour {
public:
    static constexpr float kWidth = 50.0f;

    engine::Ref<engine::NavMeshAgent> parentNavmesh;
    engine::Ref<engine::LineRenderer> m_LineRenderer;

    void Start() override;
    void Update() override;
};

class WindEffect : public engine::MonoBehaviour {
public:
    static constexpr float kStep = 0.1f;

    std::vector<engine::Ref<engine::GameObject>> windObjects;
    int Index = 0;

    void OnEnable() override;

private:
    engine::Coroutine Blink();
};

class Underwater : public engine::MonoBehaviour {
public:
    static constexpr float kUnderwaterDensity = 0.1f;
    static constexpr float kNormalDensity = 0.003f;

    float waterHeight = 0.0f;
    bool isUnderwater = false;
    engine::Color normalColor = engine::Color::white;
    engine::Color underwaterColor = engine::Color::white;

    void Update() override;
};

class UpdateShaderRimPower : public engine::MonoBehaviour {
public:
    float glowSpeed = 1.0f;
    float maxGlow = 3.0f;
    std::shared_ptr<engine::Material> glowShaderMaterial;

    void Update() override;
};

class SpeedParticles : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> speedParticlesObject;
    engine::Ref<engine::MonoBehaviour> m_TaviroController;  // not read
    QRV::RopeShootState m_ropeState = QRV::RopeShootState::FlyStarting;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override {}
    void GetRopeState(QRV::RopeShootState currentState) { m_ropeState = currentState; }

private:
    engine::Subscription rope_;
};

// Turns about its local axes by `speed` degrees a frame (not a second), x then y then z.
class Rotate2 : public engine::MonoBehaviour {
public:
    float speed = 0.0f;
    bool x = false, y = false, z = false;

    void Update() override;
};

class ChainContainer : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> Pieces;
    engine::Prefab pieceTemplate;                // not read
    engine::Ref<engine::Transform> chainParent;  // not read

    void UpdateRotation();
};

class hitfx : public engine::MonoBehaviour {
public:
    static constexpr float kLifetime = 3.0f;
    engine::Prefab explosion;

    void OnCollisionEnter(engine::Collision& collision) override;
};

// Drifts 0.4 units a frame along its forward axis.
class fly : public engine::MonoBehaviour {
public:
    void Update() override;
};

// Closes `speed` of the remaining way to `target` every frame (not scaled by frame time).
class NewBullet : public engine::MonoBehaviour {
public:
    engine::Vector3 target;
    float speed = 0.0f;

    void Update() override;
};

class TextureScroller : public engine::MonoBehaviour {};
