#pragma once
// Rope-drag lesson: the rope button shoots the rope at the crate and, 0.4 s later, throws the crate towards a
// point 8 m along -x from the lesson at `ForceToPull` m/s; the step ends 3 s (real) + 0.5 s after that, so 3.9 s
// after the button.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "hero/Rope.h"

class RopeDrag : public engine::MonoBehaviour {
public:
    static constexpr float kDragDelay = 0.4f;
    static constexpr float kPullOffset = 8.0f;

    engine::Ref<engine::Transform> target;
    engine::Ref<Rope> rope;
    float ForceToPull = 50.0f;
    engine::Ref<engine::GameObject> ropeButton;

    void DragRope();

private:
    void Drag();
};
