#pragma once
// Per-run input state behind Input, VirtualInput and InputInjector.
//
// Everything that feeds input (the window, tests, scripts, on-screen controls) stages changes; the Input
// phase applies them in order, so every edge belongs to exactly one frame. The phase runs in three steps:
//  1. device events staged since the last frame (keys, mouse, touches) are applied;
//  2. the pointer stages run (the UI event system routes pointers there, so an on-screen button pressed
//     this frame is seen by this frame's Update);
//  3. virtual axis and button changes staged so far are committed.
// A finger gets at most one of Began or Ended per frame: a touch that begins and ends between two frames is
// Began in one frame and Ended in the next, so no script misses either.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputService : public EngineService {
public:
    explicit InputService(Engine& engine);
    ~InputService() override;

    // --- staging (applied at the next Input phase) ---
    void QueueKey(KeyCode key, bool down);
    void QueueMouseButton(int button, bool down);
    void QueueMousePosition(const Vector2& position);
    void QueueScroll(const Vector2& delta);
    void QueueTouch(int fingerId, TouchPhase phase, const Vector2& position);
    void SetAcceleration(const Vector3& value) { acceleration_ = value; }
    void StageAxis(std::string name, float value);
    // Adds to the axis for one frame only: the axis falls back to 0 in a frame that gets no delta.
    void StageAxisDelta(std::string name, float delta);
    void StageButton(std::string name, bool down);

    using StageId = std::uint64_t;
    StageId AddPointerStage(std::function<void()> fn);
    void RemovePointerStage(StageId id);

    // --- state ---
    bool Key(KeyCode key) const;
    bool KeyDown(KeyCode key) const;
    bool KeyUp(KeyCode key) const;
    bool AnyKey() const;
    bool AnyKeyDown() const;
    bool Mouse(int button) const;
    bool MouseDown(int button) const;
    bool MouseUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    // False until the first mouse event: a touch-only device has no mouse pointer hovering anything.
    bool mouseActive() const { return mouseActive_; }
    Vector2 scrollDelta() const { return scroll_; }
    const std::vector<Touch>& touches() const { return touches_; }
    Vector3 acceleration() const { return acceleration_; }

    float Axis(std::string_view name, bool raw) const;
    bool Button(std::string_view name) const;
    bool ButtonDown(std::string_view name) const;
    bool ButtonUp(std::string_view name) const;
    // The virtual axis alone (0 when never set).
    float VirtualAxis(std::string_view name) const;
    bool HasVirtualAxis(std::string_view name) const;
    bool HasVirtualButton(std::string_view name) const;
    // Buttons the keyboard and mouse drive on their own ("Jump", "Fire1", ...).
    static bool IsKeyButton(std::string_view name);

    // Runs the whole Input phase now; the engine hook calls it.
    void Sample();

private:
    struct KeyState {
        bool held = false;
        int downFrame = -1;
        int upFrame = -1;
    };
    struct DeviceEvent {
        enum class Kind { Key, MouseButton, MousePosition, Scroll, Touch } kind;
        int code = 0;
        bool down = false;
        TouchPhase phase = TouchPhase::Began;
        Vector2 position;
    };
    struct AxisState {
        float value = 0.0f;
        float staged = 0.0f;
        bool hasStaged = false;
        float deltaSum = 0.0f;
        bool deltaDriven = false;
        bool hasDelta = false;
    };
    struct KeyAxis {
        float smoothed = 0.0f;
    };

    void ApplyDeviceEvents();
    // False when the event must wait for the next frame.
    bool ApplyTouch(const DeviceEvent& e, std::vector<int>& begun, std::vector<int>& ended);
    void CommitVirtual();
    void UpdateKeyAxes();
    float KeyAxisRaw(std::string_view name) const;
    static void Press(KeyState& s, bool down, int frame);
    static bool Edge(const KeyState& s, bool down);

    Engine& engine_;
    Engine::HookId hook_ = 0;
    std::vector<DeviceEvent> queue_;
    std::array<KeyState, kKeyCodeCount> keys_{};
    std::array<KeyState, 3> mouse_{};
    bool mouseActive_ = false;
    bool mousePositionKnown_ = false;
    Vector2 mousePosition_;
    Vector2 previousMouse_;
    Vector2 mouseDelta_;
    Vector2 scroll_;
    Vector2 stagedScroll_;
    std::vector<Touch> touches_;
    Vector3 acceleration_{0.0f, 0.0f, -1.0f};
    std::map<std::string, AxisState, std::less<>> axes_;
    std::map<std::string, KeyState, std::less<>> buttons_;
    std::vector<std::pair<std::string, bool>> stagedButtons_;
    std::map<std::string, KeyAxis, std::less<>> keyAxes_;
    std::vector<std::pair<StageId, std::function<void()>>> pointerStages_;
    StageId nextStage_ = 1;
};

}  // namespace engine
