#pragma once
// A marker component with no fields or behaviour; scene content tags objects with it.
#include "engine/core/MonoBehaviour.h"

class LogsTrace : public engine::MonoBehaviour {};
