#pragma once
// A tutorial prompt of the in-game lessons; only what the scene's tutorial hooks hold so far.
#include "engine/core/MonoBehaviour.h"

class MiniTutorial : public engine::MonoBehaviour {};
