#pragma once
// An empty marker the mission scenes place on the rig's next stand.
#include "engine/core/MonoBehaviour.h"

class MovePlayerToNextPoint : public engine::MonoBehaviour {};
