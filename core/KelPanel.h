#pragma once
// A marker for panels in the scene data; no fields, no behaviour.
#include "engine/core/MonoBehaviour.h"

class KelPanel : public engine::MonoBehaviour {};
