#pragma once
// Marks an aeroplane's root object.
#include "engine/core/MonoBehaviour.h"

class Airplane : public engine::MonoBehaviour {};
