#pragma once
// The kit's footstep sounds; the drive action switches them off while a kit vehicle is driven.
#include "engine/core/MonoBehaviour.h"

namespace shooter_kit {

class Footsteps : public engine::MonoBehaviour {};

}  // namespace shooter_kit
