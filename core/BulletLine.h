#pragma once
// The tracer on a pooled ray-shot object: the shot's direction and the two-point line from the muzzle to
// where the shot ended. The shooter sets both and activates the object.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

class BulletLine : public engine::MonoBehaviour {
public:
    engine::Vector3 direction;
    engine::Ref<engine::LineRenderer> line;

    void Awake() override {
        if (!line) line = gameObject().GetComponent<engine::LineRenderer>();
        if (line && line->positionCount() < 2) line->SetPositionCount(2);
    }
};
