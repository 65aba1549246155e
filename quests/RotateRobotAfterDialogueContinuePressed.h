#pragma once
// Marks a route target after whose dialogue the hero is turned toward the route.
#include "engine/core/MonoBehaviour.h"

class RotateRobotAfterDialogueContinuePressed : public engine::MonoBehaviour {};
