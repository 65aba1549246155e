#pragma once
// Marks a combat state in the animator; its entry and exit do nothing.
#include "engine/anim/StateMachineBehaviour.h"

namespace QRV {

class DoingCombat : public engine::StateMachineBehaviour {};

}  // namespace QRV
