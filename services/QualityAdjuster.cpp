/*
 * Chooses a graphics tier from free memory and average frame rate, applies its preset and tells
 * the listener. Update drives it: it repeats the check at an interval and, on its first enabled
 * frame, starts the battery loop and the low-memory subscription. Once a tier is set,
 * AdjustQualitySettings only moves it downwards. Low battery suspends both the tier choice and the
 * dynamic resolution until CheckBatteryStatus clears isBatteryLow.
 */
#include "services/QualityAdjuster.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/bridge/AndroidBridge.h"
#include "services/FirebaseManager.h"
#include "services/Zorvanta.h"

using Level = QualityAdjuster::DeviceQualityLevel;

namespace {
struct AdjusterRun {
    engine::Ref<QualityAdjuster> instance;
};
AdjusterRun& Run() {
    static engine::PerRun<AdjusterRun> run;
    return run.Get();
}
void Log(const std::string& msg) { Zorvanta::log("Quality Adjuster:: " + msg); }

// The Set...Quality functions fill this by position, so a change in field order must be made in
// each of them too.
struct Preset {
    bool shadows;
    int shadowResolution;  // 0 low .. 3 very high; -1 unchanged
    float shadowDistance;
    float nearPlaneOffset;
    int cascades;
    int mipmapLimit;  // -1 unchanged
    bool anisotropic;
    int antiAliasing;
    int targetFrameRate;
};

// A field given as -1 keeps what the previous tier left: High sets the mipmap limit to 1, and a
// later drop to Medium passes -1, so the 1 stays.
void ApplyPreset(const Preset& p) {
    auto& current = engine::QualitySettings::Data().current;
    current.vSyncCount = 0;
    current.shadows = p.shadows;
    // The tier's code becomes texels per side of the sun's shadow map: 512, 1024, 2048, 4096.
    if (p.shadowResolution >= 0) current.shadowResolution = 512 << std::min(p.shadowResolution, 3);
    current.shadowDistance = p.shadowDistance;
    current.shadowNearPlaneOffset = p.nearPlaneOffset;
    current.shadowCascades = p.cascades;
    if (p.mipmapLimit >= 0) current.textureMipmapLimit = p.mipmapLimit;
    current.anisotropicFiltering = p.anisotropic;
    current.antiAliasing = p.antiAliasing;
    engine::Application::targetFrameRate = p.targetFrameRate;
}
}  // namespace

const char* QualityAdjuster::ToString(DeviceQualityLevel level) {
    switch (level) {
        case Level::Poor: return "Poor";
        case Level::Low: return "Low";
        case Level::Medium: return "Medium";
        case Level::High: return "High";
        case Level::UltraHigh: return "UltraHigh";
        case Level::UnDefined: return "UnDefined";
    }
    return "UnDefined";
}

QualityAdjuster* QualityAdjuster::Instance() {
    auto& run = Run();
    // The search lets callers reach the component before its Awake has run.
    if (!run.instance) run.instance = engine::FindObjectOfType<QualityAdjuster>();
    return run.instance.get();
}

void QualityAdjuster::Awake() {
    auto& run = Run();
    // Instance() may already have recorded this very component, so the comparison with `this` is
    // what keeps it from destroying itself. A real duplicate takes its whole game object with it.
    if (run.instance && run.instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    run.instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void QualityAdjuster::Start() {
    // Taken before this class changes the resolution; the halved sizes and the later restore are
    // both computed from these values.
    width = engine::Screen::width();
    height = engine::Screen::height();
}

void QualityAdjuster::OnDestroy() {
    UnsubscribeLowMemory();
    // A destroyed duplicate must not clear the reference to the surviving instance.
    if (Run().instance.get() == this) Run().instance = nullptr;
}

int QualityAdjuster::FrameRateFrom(float smoothDeltaTime) {
    // Written as a negated comparison so that NaN is caught along with zero and negative values. A
    // delta of 0.0167 gives 59.88 and so 60.
    if (!(smoothDeltaTime > 0.0f)) return 0;
    return static_cast<int>(std::nearbyint(1.0 / static_cast<double>(smoothDeltaTime)));  // default mode: half to even
}

void QualityAdjuster::Update() {
    if (!EnableQualityAdjuster() || !KeepCheckingQuality()) return;
    const float now = engine::Time::time();
    if (now - lastCheckTime > checkInterval) {
        averageFrameRate = FrameRateFrom(engine::Time::smoothDeltaTime());
        Log("Average FPS: " + std::to_string(averageFrameRate));
        AdjustQualitySettings("IntervalCheckUpdated");
        lastCheckTime = now;
    }
    // The one-time part sits here and not in Start, so it waits for the first frame on which both
    // switches are on, however late they are set.
    if (!DoOnce) {
        DoOnce = true;
        AdjustQualitySettings("DoOnceUpdate");
        if (battery_) StopCoroutine(battery_);
        battery_ = StartCoroutine(BatteryChecks());
        SubscribeLowMemory();
    }
    // Reports the current tier once to a listener that may have been attached after the tier was
    // applied; later changes reach it through Apply.
    if (QualityChaged && !iscalled) {
        iscalled = true;
        QualityChaged(CurrentQuality());
    }
}

engine::Coroutine QualityAdjuster::BatteryChecks() {
    for (;;) {
        CheckBatteryStatus();
        co_await engine::WaitForSeconds(70.0f);
    }
}

void QualityAdjuster::SubscribeLowMemory() {
    // Dropping any earlier subscription first keeps at most one listener registered.
    UnsubscribeLowMemory();
    // The listener holds a Ref and checks it, so a warning that arrives after the component is
    // gone does nothing.
    engine::Ref<QualityAdjuster> self(this);
    lowMemory_ = engine::Application::AddLowMemoryListener([self] {
        if (QualityAdjuster* q = self.get()) q->OnLowMemory();
    });
}

void QualityAdjuster::UnsubscribeLowMemory() {
    if (lowMemory_) engine::Application::RemoveLowMemoryListener(lowMemory_);
    lowMemory_ = 0;
}

long long QualityAdjuster::GetFreeRAM() {
    try {
        const long long bytes = platform::android::AndroidBridge::AvailableMemoryBytes();
        // A negative reading is thrown so that it shares the path of a failing bridge call: both
        // are logged and return -1, which the caller replaces with its own estimate. Otherwise
        // bytes become whole MiB, so 2147483648 gives 2048.
        if (bytes < 0) throw std::runtime_error("no memory reading");
        return bytes / 1048576;
    } catch (const std::exception& e) {
        Log(std::string("Failed to get available RAM: ") + e.what());
        return -1;
    }
}

void QualityAdjuster::AdjustQualitySettings(const std::string& caller) {
    if (isBatteryLow) return;
    totalMemory = engine::SystemInfo::systemMemorySize();
    usedMemory = engine::SystemInfo::managedHeapBytes() / 1048576;
    availableMemory = totalMemory - usedMemory;
    Log("Total Memory: " + std::to_string(totalMemory) + " Used Memory: " + std::to_string(usedMemory) +
        " Available Memory: " + std::to_string(availableMemory) + " Caller: " + caller);
    // The estimate logged above counts only the managed heap as used. The tier is decided on the
    // device's real free memory, and the estimate serves only when that reading fails.
    availableMemory = GetFreeRAM();
    if (availableMemory == -1) availableMemory = totalMemory - usedMemory;
    const long long m = availableMemory;
    const int f = averageFrameRate;
    const Level tier = CurrentQuality();
    const auto lowOrBelow = [&] { return tier == Level::Poor || tier == Level::Low; };
    bool changed = false;
    // The bands are tested from the lowest threshold up, and each acts only when the present tier
    // is higher or undefined. A device on UltraHigh that falls into the medium band goes to
    // Medium, but one on High whose memory recovers stays on High. This keeps the tier from
    // swinging back and forth.
    if (m < PoorMemoryThreshold) {
        if (tier != Level::Poor) {
            SetPoorQuality();
            setFirebaseEvent("PoorQuality", m);
            Log("Applying poor-quality settings due to low memory " + std::to_string(m) + " or FPS drop " +
                std::to_string(f) + ".");
            changed = true;
        }
    } else if (m < lowMemoryThreshold || f < minTargetFrameRate) {
        // A low frame rate alone leads here even with plenty of memory, but never to Poor, which
        // depends on memory only.
        if (!lowOrBelow()) {
            SetLowQuality();
            setFirebaseEvent("LowQuality", m);
            Log("Applying low-quality settings due to low memory " + std::to_string(m) + " or FPS drop " +
                std::to_string(f) + ".");
            changed = true;
        }
    } else if (m < mediumMemoryThreshold) {
        if (!lowOrBelow() && tier != Level::Medium) {
            SetMediumQuality();
            setFirebaseEvent("MedQuality", m);
            Log("Applying medium-quality settings.");
            changed = true;
        }
    } else if (m < highMemoryThreshold) {
        if (tier == Level::UltraHigh || tier == Level::UnDefined) {
            SetHighQuality();
            setFirebaseEvent("HighQuality", m);
            Log("Applying high-quality settings.");
            changed = true;
        }
    } else if (tier == Level::UnDefined) {
        // Reached only from UnDefined, so the top tier can be chosen only as the first one.
        SetUltraQuality();
        setFirebaseEvent("UltraQuality", m);
        Log("Applying ultra-quality settings.");
        changed = true;
    }
    if (!changed) {
        Log(std::string("Quality Settings Remains Unchanged to ") + ToString(CurrentQuality()) +
            " with Change Resolution Value " + (ChangeResolution() ? "True" : "False"));
        return;
    }
    // Resolution is considered only after a change that ended in one of the two lowest tiers; an
    // unchanged tier has already returned.
    if (CurrentQuality() == Level::Poor || CurrentQuality() == Level::Low) AdjustDynamicResolution();
}

void QualityAdjuster::setFirebaseEvent(const std::string& eventName, long long memory) {
    // Exceptions from analytics are logged here so that they cannot break off the quality change
    // that is being reported.
    try {
        if (!FirebaseManager::Instance().FirebaseOkToUse) return;
        platform::firebase::FirebaseAnalytics::LogEvent(eventName, {{"AvaileableMemory", memory}});
    } catch (const std::exception& e) {
        Log(std::string("Exeption Logging Quality event ") + e.what());
    }
}

void QualityAdjuster::Apply(Level level) {
    // Stored before the listener runs, so a listener that reads CurrentQuality() sees the new
    // tier.
    CurrentQuality() = level;
    if (QualityChaged) QualityChaged(level);
}

void QualityAdjuster::SetPoorQuality() {
    Log("Setting POOR QUALITY...");
    // Differs from Low only in the mipmap limit of 3, which Low leaves unchanged.
    ApplyPreset({false, -1, 0.0f, 0.0f, 0, 3, false, 0, 30});
    Apply(Level::Poor);
}
void QualityAdjuster::SetLowQuality() {
    ApplyPreset({false, -1, 0.0f, 0.0f, 0, -1, false, 0, 30});
    Apply(Level::Low);
}
void QualityAdjuster::SetMediumQuality() {
    // Shadow code 1 means 512 shifted left once, a 1024 texel map; High gets 2048 and UltraHigh
    // 4096.
    ApplyPreset({true, 1, 10.0f, 1.0f, 2, -1, true, 0, 45});
    Apply(Level::Medium);
}
void QualityAdjuster::SetHighQuality() {
    ApplyPreset({true, 2, 20.0f, 0.5f, 2, 1, true, 2, 60});
    Apply(Level::High);
}
void QualityAdjuster::SetUltraQuality() {
    ApplyPreset({true, 3, 30.0f, 0.1f, 4, -1, true, 2, 60});
    Apply(Level::UltraHigh);
}

void QualityAdjuster::AdjustDynamicResolution() {
    if (!ChangeResolution() || isBatteryLow) return;
    // The gap between the two limits prevents flicker. With a minimum of 30, 24 halves the
    // resolution, 25 to 30 leaves it alone and 31 restores it. lowResolution stops repeated
    // switches and notifications.
    if (averageFrameRate < minTargetFrameRate - 5 && !lowResolution) {
        engine::Screen::SetResolution(width / 2, height / 2, true);
        Log("Lowering resolution for SRP to " + std::to_string(width / 2) + "x" + std::to_string(height / 2));
        lowResolution = true;
        if (ResolutionChanged) ResolutionChanged(true);
    } else if (averageFrameRate > minTargetFrameRate && lowResolution) {
        engine::Screen::SetResolution(width, height, true);
        Log("Restoring resolution for SRP to native resolution.");
        lowResolution = false;
        if (ResolutionChanged) ResolutionChanged(false);
    }
}

void QualityAdjuster::CheckBatteryStatus() {
    if (!KeepCheckingQuality()) return;
    const float level = engine::SystemInfo::batteryLevel();
    // A negative level is no reading and does not count as low. A level of 0.15 counts while
    // discharging but not while charging.
    if (engine::SystemInfo::batteryStatus() == engine::BatteryStatus::Discharging && level >= 0.0f && level < 0.2f) {
        // Entered once per low-battery spell. A second entry would save the muted audio state as
        // the one to restore.
        if (!isBatteryLow) {
            isBatteryLow = true;
            EnableBatterySavingMode();
        }
        Log("Battery level is low. Enabling battery-saving mode.");
        return;
    }
    if (isBatteryLow) LeaveBatterySaving();
    // Must be cleared before the next call, because AdjustQualitySettings returns at once while it
    // is set.
    isBatteryLow = false;
    AdjustQualitySettings("CheckBattery");
    Log("Battery level is sufficient. Restoring standard quality settings.");
}

void QualityAdjuster::EnableBatterySavingMode() {
    engine::QualitySettings::SetVSyncCount(0);
    engine::Application::targetFrameRate = 30;
    if (ChangeResolution()) engine::Screen::SetResolution(width / 2, height / 2, true);
    savedPause_ = engine::AudioListener::pause();
    savedVolume_ = engine::AudioListener::volume();
    audioSaved_ = true;
    engine::AudioListener::SetPause(true);
    engine::AudioListener::SetVolume(0.0f);
    Log("Battery-saving mode enabled.");
}

void QualityAdjuster::LeaveBatterySaving() {
    if (audioSaved_) {
        engine::AudioListener::SetPause(savedPause_);
        engine::AudioListener::SetVolume(savedVolume_);
        audioSaved_ = false;
    }
    // If the frame rate had already lowered the resolution, it stays halved after battery saving
    // ends.
    if (ChangeResolution() && !lowResolution) engine::Screen::SetResolution(width, height, true);
}

void QualityAdjuster::OnLowMemory() {
    engine::Debug::Log("Low memory warning received.");
    // Acts at once, without measuring memory or waiting for the next interval. Update subscribes
    // behind DoOnce, so it does not renew the subscription dropped below.
    SetLowQuality();
    // There is no collector to ask; the warning is handled once per subscription.
    UnsubscribeLowMemory();
}
