#pragma once
// One path of the zombie waves: the waypoint path and the object shown when a boss takes it.
#include "engine/core/Ref.h"
#include "platform/spline/SplineMove.h"

namespace engine {
class GameObject;
}

struct ZombieLevelContainer {
    engine::Ref<spline::PathManager> pathManger;
    engine::Ref<engine::GameObject> obj_;
};
