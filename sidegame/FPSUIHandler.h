#pragma once
// An empty holder the rifle HUD's canvas carries.
#include "engine/core/MonoBehaviour.h"

class FPSUIHandler : public engine::MonoBehaviour {};
