#pragma once
// The tutorial's highlight mask over a HUD element. The HUD only shows and hides its object.
#include "engine/core/MonoBehaviour.h"

class TutorialMaskUIObject : public engine::MonoBehaviour {};
