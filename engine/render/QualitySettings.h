#pragma once
// Named quality levels and the settings they imply. Values belong to the running engine. The default table
// has six levels, "Very Low" to "Ultra", starting at "High"; SetQualityLevel copies a level's preset into the
// current settings (applyExpensiveChanges is accepted for the engine's signature: nothing here is expensive).
// The individual setters change the current settings until the next SetQualityLevel.
// The two lowest levels draw the city plainly (no shadows, facades or sky gradient), the cheapest look.
#include <string>
#include <vector>

namespace engine {

struct QualityLevel {
    std::string name;
    float shadowDistance = 50.0f;
    float lodBias = 1.0f;
    int vSyncCount = 1;
    int antiAliasing = 0;  // 0, 2, 4 or 8 samples
    int pixelLightCount = 2;
    bool shadows = true;
    int shadowResolution = 1024;  // texels per side of the sun's shadow map
    bool facades = true;          // windows, floors and roof edges drawn on buildings; water that moves
    bool sky = true;              // a sky gradient with the sun instead of one clear colour
    // Read by the renderer where it can; kept for the settings the device tiers set.
    float shadowNearPlaneOffset = 3.0f;
    int shadowCascades = 2;
    int textureMipmapLimit = 0;
    bool anisotropicFiltering = true;
};

struct QualityData {
    std::vector<QualityLevel> levels;
    int level = 0;
    QualityLevel current;
};

class QualitySettings {
public:
    static std::vector<std::string> names();
    static int GetQualityLevel();
    // An index outside the table is clamped to it, with a log line.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // Replaces the table (a device profile may bring its own); the current level is re-applied.
    static void SetLevels(std::vector<QualityLevel> levels, int defaultLevel);

    static float shadowDistance() { return Data().current.shadowDistance; }
    static void SetShadowDistance(float value) { Data().current.shadowDistance = value; }
    static float lodBias() { return Data().current.lodBias; }
    static void SetLodBias(float value) { Data().current.lodBias = value; }
    static int vSyncCount() { return Data().current.vSyncCount; }
    static void SetVSyncCount(int value) { Data().current.vSyncCount = value; }
    static int antiAliasing() { return Data().current.antiAliasing; }
    static void SetAntiAliasing(int value) { Data().current.antiAliasing = value; }
    static int pixelLightCount() { return Data().current.pixelLightCount; }
    static void SetPixelLightCount(int value) { Data().current.pixelLightCount = value; }
    static bool shadows() { return Data().current.shadows; }
    static void SetShadows(bool value) { Data().current.shadows = value; }
    static int shadowResolution() { return Data().current.shadowResolution; }
    static void SetShadowResolution(int value) { Data().current.shadowResolution = value; }
    static bool facades() { return Data().current.facades; }
    static void SetFacades(bool value) { Data().current.facades = value; }
    static bool sky() { return Data().current.sky; }
    static void SetSky(bool value) { Data().current.sky = value; }

    static QualityData& Data();
    static QualityData Defaults();
};

}  // namespace engine
