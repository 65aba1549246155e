#pragma once
// Scene-wide look: fog, ambient light and the sky colour (there are no skybox materials; the window clears to
// skyboxColor for cameras that clear to the skybox). Values belong to the running engine and start at the
// defaults below in each run.
#include "engine/math/Color.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettingsData {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;
    Color skyboxColor{0.47f, 0.62f, 0.84f, 1.0f};
};

class RenderSettings {
public:
    static bool fog() { return Data().fog; }
    static void SetFog(bool value) { Data().fog = value; }
    static Color fogColor() { return Data().fogColor; }
    static void SetFogColor(const Color& value) { Data().fogColor = value; }
    static FogMode fogMode() { return Data().fogMode; }
    static void SetFogMode(FogMode value) { Data().fogMode = value; }
    static float fogDensity() { return Data().fogDensity; }
    static void SetFogDensity(float value) { Data().fogDensity = value; }
    static float fogStartDistance() { return Data().fogStartDistance; }
    static void SetFogStartDistance(float value) { Data().fogStartDistance = value; }
    static float fogEndDistance() { return Data().fogEndDistance; }
    static void SetFogEndDistance(float value) { Data().fogEndDistance = value; }
    static Color ambientLight() { return Data().ambientLight; }
    static void SetAmbientLight(const Color& value) { Data().ambientLight = value; }
    static float ambientIntensity() { return Data().ambientIntensity; }
    static void SetAmbientIntensity(float value) { Data().ambientIntensity = value; }
    static Color skyboxColor() { return Data().skyboxColor; }
    static void SetSkyboxColor(const Color& value) { Data().skyboxColor = value; }

    // Fraction of the surface colour that fog leaves at a distance (1 = no fog), as the window's shader does.
    static float FogFactor(float distance);

    // The running engine's settings (what the window reads in one go).
    static RenderSettingsData& Data();
};

}  // namespace engine
