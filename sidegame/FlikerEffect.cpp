/*
 * Leaves the delay to the engine, so no timer runs here.
 */
#include "sidegame/FlikerEffect.h"

#include "engine/core/ObjectApi.h"

void FlikerEffect::StartFlicker() { engine::Destroy(&gameObject(), 4.0f); }
