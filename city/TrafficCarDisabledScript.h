#pragma once
// Marks a traffic car that is switched off.
#include "engine/core/MonoBehaviour.h"

class TrafficCarDisabledScript : public engine::MonoBehaviour {};
