#pragma once
// Frame time. `deltaTime` is scaled, then capped by `maximumDeltaTime`; inside FixedUpdate and physics callbacks
// it answers `fixedDeltaTime`. Headless runs advance a fixed frame time, so `realtimeSinceStartup` is the
// unscaled clock there; the window feeds the wall clock.
namespace engine {

class Engine;

class Time {
public:
    static float deltaTime() { return s_inFixedStep ? s_fixedDeltaTime : s_deltaTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    // `deltaTime` smoothed over recent frames (each frame moves it a fifth of the way to the new value).
    static float smoothDeltaTime() { return s_smoothDeltaTime; }
    static float fixedDeltaTime() { return s_fixedDeltaTime; }
    static void SetFixedDeltaTime(float value) { s_fixedDeltaTime = value > 0.0001f ? value : 0.0001f; }
    static float fixedTime() { return static_cast<float>(s_fixedTime); }
    static float time() { return static_cast<float>(s_inFixedStep ? s_fixedTime : s_time); }
    static double timeAsDouble() { return s_inFixedStep ? s_fixedTime : s_time; }
    static float unscaledTime() { return static_cast<float>(s_unscaledTime); }
    static double unscaledTimeAsDouble() { return s_unscaledTime; }
    static float realtimeSinceStartup() { return static_cast<float>(s_realtime); }
    static double realtimeAsDouble() { return s_realtime; }
    static int frameCount() { return s_frameCount; }
    static float timeScale() { return s_timeScale; }
    static void SetTimeScale(float value) { s_timeScale = value >= 0.0f ? value : 0.0f; }  // NaN freezes too
    static float maximumDeltaTime() { return s_maximumDeltaTime; }
    static void SetMaximumDeltaTime(float value) { s_maximumDeltaTime = value; }
    static bool inFixedTimeStep() { return s_inFixedStep; }

private:
    friend class Engine;
    static void Reset();

    static inline float s_deltaTime = 0.0f;
    static inline float s_unscaledDeltaTime = 0.0f;
    static inline float s_smoothDeltaTime = 0.0f;
    static inline float s_fixedDeltaTime = 0.02f;
    static inline float s_maximumDeltaTime = 1.0f / 3.0f;
    static inline float s_timeScale = 1.0f;
    static inline double s_time = 0.0;
    static inline double s_fixedTime = 0.0;
    static inline double s_unscaledTime = 0.0;
    static inline double s_realtime = 0.0;
    static inline int s_frameCount = 0;
    static inline bool s_inFixedStep = false;
};

}  // namespace engine
