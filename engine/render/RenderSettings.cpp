/*
 * Computes how much surface colour survives fog at a distance, from the settings held by the
 * current RenderWorld.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

#include "engine/render/RenderWorld.h"

namespace engine {

RenderSettingsData& RenderSettings::Data() { return RenderWorld::Get().settings(); }

float RenderSettings::FogFactor(float distance) {
    const RenderSettingsData& d = Data();
    if (!d.fog) return 1.0f;
    switch (d.fogMode) {
        case FogMode::Linear: {
            const float span = d.fogEndDistance - d.fogStartDistance;
            // An empty or reversed range can't be divided by, so fog becomes a hard step at
            // fogEndDistance.
            if (span <= 0.0f) return distance >= d.fogEndDistance ? 0.0f : 1.0f;
            // With start 0 and end 300, distance 75 leaves 225 / 300 = 0.75.
            return Mathf::Clamp01((d.fogEndDistance - distance) / span);
        }
        case FogMode::Exponential: return Mathf::Clamp01(std::exp(-d.fogDensity * distance));
        case FogMode::ExponentialSquared: {
            const float k = d.fogDensity * distance;
            return Mathf::Clamp01(std::exp(-k * k));
        }
    }
    return 1.0f;
}

}  // namespace engine
