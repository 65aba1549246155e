#pragma once
// The tracer on a pooled ray-shot object: the shot's direction and the two-point line from the muzzle to
// where the shot ended. The shooter sets both and activates the object; the whole segment then travels on at
// 150 units a second and the object goes back to the pool after 2 s of scaled time.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

class BulletLine : public engine::MonoBehaviour {
public:
    static constexpr float kLifetime = 2.0f;
    static constexpr float kSpeed = 150.0f;

    engine::Vector3 direction;
    engine::Ref<engine::LineRenderer> line;
    float remaingTime = kLifetime;

    void Awake() override {
        if (!line) line = gameObject().GetComponent<engine::LineRenderer>();
        if (line && line->positionCount() < 2) line->SetPositionCount(2);
    }

    void OnEnable() override {
        if (!line) line = gameObject().GetComponent<engine::LineRenderer>();
        if (line) line->widthMultiplier = 1.0f;
        remaingTime = kLifetime;
    }

    void Update() override {
        const float dt = engine::Time::deltaTime();
        if (line && line->positionCount() >= 2) {
            const engine::Vector3 step = direction * (kSpeed * dt);
            line->SetPosition(0, line->positions()[0] + step);
            line->SetPosition(1, line->positions()[1] + step);
        }
        remaingTime -= dt;
        if (remaingTime <= 0.0f) gameObject().SetActive(false);
    }
};
