#pragma once
// Picks the device's quality tier from free memory and frame rate, applies the tier's render preset, halves the
// resolution below 25 fps (restored above 30), switches to battery saving below 20 % while discharging, and
// reports each tier as an analytics event. At the Poor tier (with the configuration's DisableSDKOnLowMemory)
// the ad layer stops. A persistent component of the layer, started with the splash scene.
//
// Choices recorded here:
// - The three switches and the current tier are per-run state reached through static accessors, so the
//   configuration can set them and the quality gate read them before or without this component.
// - Leaving battery-saving mode restores the audio listener's pause state and volume as they were and, unless
//   dynamic resolution holds it low, the native resolution; the evaluation that follows still never raises the
//   tier.
// - The 45 s frame-rate check and the 70 s battery check run on game time.
// - Presets map onto engine::QualitySettings; target frame rate is Application::targetFrameRate.
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/PerRun.h"
#include "engine/device/Device.h"

class QualityAdjuster : public engine::MonoBehaviour {
public:
    enum class DeviceQualityLevel { Poor = 1, Low = 2, Medium = 3, High = 4, UltraHigh = 5, UnDefined = 6 };
    static const char* ToString(DeviceQualityLevel level);

    static QualityAdjuster* Instance();
    static bool& EnableQualityAdjuster() { return State().enableQualityAdjuster; }
    static bool& KeepCheckingQuality() { return State().keepCheckingQuality; }
    static bool& ChangeResolution() { return State().changeResolution; }
    static DeviceQualityLevel& CurrentQuality() { return State().currentQuality; }
    DeviceQualityLevel getDeviceQuality() const { return CurrentQuality(); }

    int totalMemory = 0;
    long long usedMemory = 0;
    long long availableMemory = 0;
    float checkInterval = 45.0f;
    float lastCheckTime = 0.0f;
    int minTargetFrameRate = 30;
    int PoorMemoryThreshold = 500;
    int lowMemoryThreshold = 1000;
    int mediumMemoryThreshold = 2000;
    int highMemoryThreshold = 3000;
    int width = 0, height = 0;
    int averageFrameRate = 31;
    bool isBatteryLow = false;
    bool DoOnce = false;
    std::function<void(DeviceQualityLevel)> QualityChaged;
    std::function<void(bool)> ResolutionChanged;
    bool iscalled = false;
    bool lowResolution = false;

    void AdjustQualitySettings(const std::string& caller);
    void CheckQualityAgain() { DoOnce = false; }
    void resetCustomActionCallBack() { iscalled = false; }
    void SetPoorQuality();
    void SetLowQuality();
    void SetMediumQuality();
    void SetHighQuality();
    void SetUltraQuality();
    void CheckBatteryStatus();
    void EnableBatterySavingMode();
    void AdjustDynamicResolution();
    long long GetFreeRAM();
    void setFirebaseEvent(const std::string& eventName, long long memory);
    void OnLowMemory();

    // 1 / smoothed frame time, to the nearest whole number (halves to even).
    static int FrameRateFrom(float smoothDeltaTime);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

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
    void Apply(DeviceQualityLevel level);
    void LeaveBatterySaving();
    void SubscribeLowMemory();
    void UnsubscribeLowMemory();
    engine::Coroutine BatteryChecks();

    engine::CoroutineHandle battery_;
    engine::Device::ListenerId lowMemory_ = 0;
    bool audioSaved_ = false;
    bool savedPause_ = false;
    float savedVolume_ = 1.0f;
};
