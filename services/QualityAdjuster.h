#pragma once
// The device quality adjuster's switches and current level, as the configuration and the ad gate read them.
// Until the adjuster itself runs, the level stays UnDefined, so the quality gate never closes.
class QualityAdjuster {
public:
    enum class DeviceQualityLevel { Poor = 1, Low = 2, Medium = 3, High = 4, UltraHigh = 5, UnDefined = 6 };

    static inline bool EnableQualityAdjuster = false;
    static inline bool KeepCheckingQuality = false;
    static inline bool ChangeResolution = false;
    static inline DeviceQualityLevel CurrentQuality = DeviceQualityLevel::UnDefined;
};
