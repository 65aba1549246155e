/*
 * Sets the vertical sync count to 0 on start.
 */
#include "core/TargetFrameRateSetter.h"

#include "engine/render/QualitySettings.h"

void TargetFrameRateSetter::Start() { engine::QualitySettings::SetVSyncCount(0); }
