#pragma once
// An empty marker component on camera objects.
#include "engine/core/MonoBehaviour.h"

namespace QRV {

class HelperCameraScript : public engine::MonoBehaviour {};

}  // namespace QRV
