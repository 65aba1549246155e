#pragma once
// The device quality adjuster's switches and current level, as the configuration and the ad gate read them.
// Until the adjuster itself runs, the level stays UnDefined, so the quality gate never closes. The values last
// one engine run: a fresh launch starts from the defaults.
#include "engine/core/PerRun.h"

class QualityAdjuster {
public:
    enum class DeviceQualityLevel { Poor = 1, Low = 2, Medium = 3, High = 4, UltraHigh = 5, UnDefined = 6 };

    static bool& EnableQualityAdjuster() { return State().enableQualityAdjuster; }
    static bool& KeepCheckingQuality() { return State().keepCheckingQuality; }
    static bool& ChangeResolution() { return State().changeResolution; }
    static DeviceQualityLevel& CurrentQuality() { return State().currentQuality; }

private:
    struct Switches {
        bool enableQualityAdjuster = false;
        bool keepCheckingQuality = false;
        bool changeResolution = false;
        DeviceQualityLevel currentQuality = DeviceQualityLevel::UnDefined;
    };
    static Switches& State() {
        static engine::PerRun<Switches> state;
        return state.Get();
    }
};
