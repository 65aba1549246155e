#pragma once
// A marker the scene places where a career mission ends; nothing reads it.
#include "engine/core/MonoBehaviour.h"

class CareerModeMissionEnd : public engine::MonoBehaviour {};
