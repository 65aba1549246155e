#pragma once
// A part of the bullet model that the timeline can set moving; the part has no movement of its own.
#include "engine/core/MonoBehaviour.h"

class MoveBulletPart : public engine::MonoBehaviour {
public:
    float speed = 0.0f;
    bool startMove = false;

    void MovePart() { startMove = true; }
};
