#pragma once
// The scene events of one quest step: run when the quest package enables or disables that step.
#include "engine/core/Event.h"

struct ActiveStateEvents {
    engine::Action<> eventOnActive;
    engine::Action<> eventOnDeactive;
};
