/*
 * Collects input events as they arrive and turns them into one consistent state per frame. The
 * Queue methods store device events and the Stage methods store virtual axes and buttons; nothing
 * queued or staged becomes visible until Sample runs in the engine's Input phase. Sample applies
 * device events, smooths the keyboard axes, runs the pointer stages and then commits the virtual
 * values. Queries combine the device and virtual state. Down and up edges are kept as frame
 * numbers and compared with the current frame.
 */
#include "engine/input/InputService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float kKeyAxisSpeed = 3.0f;     // units per second, the usual default axis sensitivity and gravity
constexpr float kMouseAxisScale = 0.1f;   // mouse axes per pixel moved

// KeyCode::None fills an unused slot, and the queries skip it.
struct ButtonMap {
    std::string_view name;
    KeyCode keys[2];
};
constexpr ButtonMap kButtons[] = {
    {"Fire1", {KeyCode::Mouse0, KeyCode::LeftControl}}, {"Fire2", {KeyCode::Mouse1, KeyCode::LeftAlt}},
    {"Fire3", {KeyCode::Mouse2, KeyCode::LeftShift}},   {"Jump", {KeyCode::Space, KeyCode::None}},
    {"Submit", {KeyCode::Return, KeyCode::None}},       {"Cancel", {KeyCode::Escape, KeyCode::None}},
};

struct AxisMap {
    std::string_view name;
    KeyCode negative[2];
    KeyCode positive[2];
};
constexpr AxisMap kKeyAxes[] = {
    {"Horizontal", {KeyCode::A, KeyCode::LeftArrow}, {KeyCode::D, KeyCode::RightArrow}},
    {"Vertical", {KeyCode::S, KeyCode::DownArrow}, {KeyCode::W, KeyCode::UpArrow}},
};

// The result points into the constant table, or is null for a name that no keys drive.
const AxisMap* FindKeyAxis(std::string_view name) {
    for (const auto& a : kKeyAxes)
        if (a.name == name) return &a;
    return nullptr;
}

// Mouse buttons also have key codes. Mapping them to an index lets Key(Mouse0) and Mouse(0) share
// one state.
int MouseIndex(KeyCode key) {
    switch (key) {
        case KeyCode::Mouse0: return 0;
        case KeyCode::Mouse1: return 1;
        case KeyCode::Mouse2: return 2;
        default: return -1;
    }
}

}  // namespace

InputService::InputService(Engine& engine) : engine_(engine) {
    // The lambda holds this, so the destructor has to remove the hook before the service goes
    // away.
    hook_ = engine_.AddHook(FramePhase::Input, [this] { Sample(); });
}

InputService::~InputService() { engine_.RemoveHook(hook_); }

void InputService::QueueKey(KeyCode key, bool down) {
    // None and Count are not keys and have no state to change.
    if (key == KeyCode::None || key == KeyCode::Count) return;
    const int mouse = MouseIndex(key);
    if (mouse >= 0) {
        QueueMouseButton(mouse, down);
        return;
    }
    queue_.push_back({DeviceEvent::Kind::Key, static_cast<int>(key), down, TouchPhase::Began, {}});
}

void InputService::QueueMouseButton(int button, bool down) {
    // ApplyDeviceEvents indexes mouse_ without a check and relies on this range.
    if (button < 0 || button > 2) return;
    queue_.push_back({DeviceEvent::Kind::MouseButton, button, down, TouchPhase::Began, {}});
}

void InputService::QueueMousePosition(const Vector2& position) {
    queue_.push_back({DeviceEvent::Kind::MousePosition, 0, false, TouchPhase::Began, position});
}

void InputService::QueueScroll(const Vector2& delta) {
    queue_.push_back({DeviceEvent::Kind::Scroll, 0, false, TouchPhase::Began, delta});
}

void InputService::QueueTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    queue_.push_back({DeviceEvent::Kind::Touch, fingerId, false, phase, position});
}

void InputService::StageAxis(std::string name, float value) {
    // The entry is created at once, so HasVirtualAxis is true before the value is committed. If an
    // axis is staged twice in a frame, the last value wins.
    AxisState& a = axes_[std::move(name)];
    a.staged = value;
    a.hasStaged = true;
    a.deltaDriven = false;
}

void InputService::StageAxisDelta(std::string name, float delta) {
    AxisState& a = axes_[std::move(name)];
    // Deltas add up within a frame: 0.2 and 0.3 commit as 0.5.
    a.deltaSum += delta;
    a.hasDelta = true;
    a.deltaDriven = true;
}

void InputService::StageButton(std::string name, bool down) {
    // Registers the name right away, while the press itself waits for the commit. This must come
    // before the name is moved from on the next line.
    buttons_.try_emplace(name);
    stagedButtons_.emplace_back(std::move(name), down);
}

InputService::StageId InputService::AddPointerStage(std::function<void()> fn) {
    // Ids are not reused when a stage is removed, and stages run in the order they were added.
    const StageId id = nextStage_++;
    pointerStages_.emplace_back(id, std::move(fn));
    return id;
}

void InputService::RemovePointerStage(StageId id) {
    std::erase_if(pointerStages_, [id](const auto& s) { return s.first == id; });
}

void InputService::Press(KeyState& s, bool down, int frame) {
    // Only a real change makes an edge, so repeated downs from a held key do not fire again. A
    // down and an up in one frame record both edges and leave the key released.
    if (down && !s.held) {
        s.held = true;
        s.downFrame = frame;
    } else if (!down && s.held) {
        s.held = false;
        s.upFrame = frame;
    }
}

bool InputService::Edge(const KeyState& s, bool down) {
    // An edge expires by itself when the frame count moves on, so nothing has to clear it.
    return (down ? s.downFrame : s.upFrame) == Time::frameCount();
}

void InputService::Sample() {
    // The order matters: the key axes need this frame's keys, and pointer stages need this frame's
    // touches. Committing last lets a button staged by a pointer stage show in the same frame.
    ApplyDeviceEvents();
    UpdateKeyAxes();
    // Iterates over a copy because a stage may add or remove stages while it runs. An added one
    // first runs next frame, and a removed one still finishes this pass.
    const auto stages = pointerStages_;
    for (const auto& [id, fn] : stages) fn();
    CommitVirtual();
}

void InputService::ApplyDeviceEvents() {
    const int frame = Time::frameCount();
    // An ended touch stays visible for the frame in which it ended and is removed at the next
    // sampling.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Surviving touches start the frame as unmoved; the events below raise them to Moved.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero;
        t.deltaTime = Time::unscaledDeltaTime();
    }
    // Taken before the events are applied, so the mouse delta covers all movement of this frame.
    previousMouse_ = mousePosition_;
    scroll_ = Vector2::zero;

    std::vector<DeviceEvent> pending;
    // Emptying queue_ first lets held-over events go back into it without disturbing the loop.
    pending.swap(queue_);
    std::vector<int> begun, ended, deferredFingers;
    for (const DeviceEvent& e : pending) {
        switch (e.kind) {
            case DeviceEvent::Kind::Key: Press(keys_[static_cast<std::size_t>(e.code)], e.down, frame); break;
            case DeviceEvent::Kind::MouseButton:
                Press(mouse_[static_cast<std::size_t>(e.code)], e.down, frame);
                mouseActive_ = true;
                break;
            case DeviceEvent::Kind::MousePosition:
                // The pointer's first report is where it arrived, not a movement.
                if (!mousePositionKnown_) previousMouse_ = e.position;
                mousePositionKnown_ = true;
                mousePosition_ = e.position;
                mouseActive_ = true;
                break;
            case DeviceEvent::Kind::Scroll: scroll_ += e.position; break;
            case DeviceEvent::Kind::Touch: {
                // Once one event of a finger is held over, its later ones must wait too, or they
                // would overtake it. Began, Ended, Began queued together take three frames: the
                // first Began, then the Ended, then the second Began. Other fingers are not
                // delayed.
                const bool fingerWaits =
                    std::find(deferredFingers.begin(), deferredFingers.end(), e.code) != deferredFingers.end();
                if (fingerWaits || !ApplyTouch(e, begun, ended)) {
                    if (!fingerWaits) deferredFingers.push_back(e.code);
                    queue_.push_back(e);
                }
                break;
            }
        }
    }
    mouseDelta_ = mousePosition_ - previousMouse_;
}

// Returns false when the event must wait for the next frame. True means it is finished with,
// whether it was applied or dropped.
bool InputService::ApplyTouch(const DeviceEvent& e, std::vector<int>& begun, std::vector<int>& ended) {
    auto contains = [](const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); };
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.code; });
    // A finger that lifted this frame takes no more events until its ended touch has been removed.
    if (contains(ended, e.code)) return false;
    switch (e.phase) {
        case TouchPhase::Began:
            if (it != touches_.end()) {
                // A finger that is already down cannot begin again; read it as a move.
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                // A touch that began this frame keeps that phase even if it also moves, so the
                // game does not miss the start.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                return true;
            }
            touches_.push_back(Touch{e.code, e.position, Vector2::zero, Time::unscaledDeltaTime(), 1,
                                     TouchPhase::Began});
            begun.push_back(e.code);
            return true;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (it == touches_.end()) return true;  // a move of a finger that is not down is dropped
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            // Deltas accumulate over several moves in a frame. A report at an unchanged position
            // leaves a resting finger Stationary.
            if (it->phase != TouchPhase::Began && it->deltaPosition != Vector2::zero) it->phase = TouchPhase::Moved;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (it == touches_.end()) return true;
            // Ending now would overwrite Began before anyone saw it, so the end waits one frame.
            if (contains(begun, e.code)) return false;
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            it->phase = e.phase;
            ended.push_back(e.code);
            return true;
    }
    return true;
}

void InputService::UpdateKeyAxes() {
    // At 60 frames per second the step is 0.05, so an axis takes 20 frames to go from 0 to 1.
    // Unscaled time keeps this independent of the game's time scale.
    const float step = kKeyAxisSpeed * Time::unscaledDeltaTime();
    for (const auto& map : kKeyAxes) {
        KeyAxis& axis = keyAxes_[std::string(map.name)];
        const float target = KeyAxisRaw(map.name);
        // Going from 0.8 to a target of -1, the axis drops to 0 and then moves to -0.05 in the
        // same frame. With no key held the target is 0, and 0.8 eases down to 0.75 instead.
        if (target != 0.0f && axis.smoothed * target < 0.0f) axis.smoothed = 0.0f;  // snap on reversal
        axis.smoothed = Mathf::MoveTowards(axis.smoothed, target, step);
    }
}

void InputService::CommitVirtual() {
    const int frame = Time::frameCount();
    for (auto& [name, a] : axes_) {
        // A delta-driven axis falls back to 0 in a frame without new deltas, as a movement should.
        // A staged axis keeps its last value until another is staged.
        if (a.deltaDriven) {
            a.value = a.hasDelta ? a.deltaSum : 0.0f;
            a.deltaSum = 0.0f;
            a.hasDelta = false;
        } else if (a.hasStaged) {
            a.value = a.staged;
            a.hasStaged = false;
        }
    }
    std::vector<std::pair<std::string, bool>> staged;
    staged.swap(stagedButtons_);
    // Presses are replayed in staging order, so a down and an up from one frame give both edges.
    for (auto& [name, down] : staged) Press(buttons_[name], down, frame);
}

bool InputService::Key(KeyCode key) const {
    const int mouse = MouseIndex(key);
    if (mouse >= 0) return Mouse(mouse);
    if (key == KeyCode::None || key == KeyCode::Count) return false;
    return keys_[static_cast<std::size_t>(key)].held;
}

bool InputService::KeyDown(KeyCode key) const {
    const int mouse = MouseIndex(key);
    if (mouse >= 0) return MouseDown(mouse);
    if (key == KeyCode::None || key == KeyCode::Count) return false;
    return Edge(keys_[static_cast<std::size_t>(key)], true);
}

bool InputService::KeyUp(KeyCode key) const {
    const int mouse = MouseIndex(key);
    if (mouse >= 0) return MouseUp(mouse);
    if (key == KeyCode::None || key == KeyCode::Count) return false;
    return Edge(keys_[static_cast<std::size_t>(key)], false);
}

bool InputService::AnyKey() const {
    // Mouse buttons count as keys here, but virtual buttons do not.
    return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& s) { return s.held; }) ||
           std::any_of(mouse_.begin(), mouse_.end(), [](const KeyState& s) { return s.held; });
}

bool InputService::AnyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& s) { return Edge(s, true); }) ||
           std::any_of(mouse_.begin(), mouse_.end(), [](const KeyState& s) { return Edge(s, true); });
}

bool InputService::Mouse(int button) const {
    // An out-of-range button reads as not held; the edge queries below do the same.
    return button >= 0 && button < 3 && mouse_[static_cast<std::size_t>(button)].held;
}
bool InputService::MouseDown(int button) const {
    return button >= 0 && button < 3 && Edge(mouse_[static_cast<std::size_t>(button)], true);
}
bool InputService::MouseUp(int button) const {
    return button >= 0 && button < 3 && Edge(mouse_[static_cast<std::size_t>(button)], false);
}

float InputService::KeyAxisRaw(std::string_view name) const {
    const AxisMap* map = FindKeyAxis(name);
    if (!map) return 0.0f;
    float v = 0.0f;
    // One key per side is enough: A with LeftArrow gives -1, not -2, and A with D cancels to 0.
    for (KeyCode k : map->negative)
        if (k != KeyCode::None && Key(k)) {
            v -= 1.0f;
            break;
        }
    for (KeyCode k : map->positive)
        if (k != KeyCode::None && Key(k)) {
            v += 1.0f;
            break;
        }
    return v;
}

float InputService::VirtualAxis(std::string_view name) const {
    // Uses find so that asking about an unknown name does not register it.
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second.value;
}

bool InputService::HasVirtualAxis(std::string_view name) const { return axes_.find(name) != axes_.end(); }
bool InputService::HasVirtualButton(std::string_view name) const { return buttons_.find(name) != buttons_.end(); }

bool InputService::IsKeyButton(std::string_view name) {
    for (const auto& b : kButtons)
        if (b.name == name) return true;
    return false;
}

float InputService::Axis(std::string_view name, bool raw) const {
    float device = 0.0f;
    if (name == "Mouse X") {
        device = mouseDelta_.x * kMouseAxisScale;
    } else if (name == "Mouse Y") {
        device = mouseDelta_.y * kMouseAxisScale;
    } else if (name == "Mouse ScrollWheel") {
        device = scroll_.y * kMouseAxisScale;
    } else if (FindKeyAxis(name)) {
        // The raw flag matters only for keyboard axes; mouse and scroll axes give the same answer
        // either way.
        if (raw) {
            device = KeyAxisRaw(name);
        } else {
            auto it = keyAxes_.find(name);
            device = it == keyAxes_.end() ? 0.0f : it->second.smoothed;
        }
    }
    const float virt = VirtualAxis(name);
    // A virtual -0.6 beats a device 0.4 and keeps its sign. On equal magnitudes the device value
    // is returned.
    return Mathf::Abs(virt) > Mathf::Abs(device) ? virt : device;
}

bool InputService::Button(std::string_view name) const {
    auto it = buttons_.find(name);
    // A virtual button may share a name with a mapped one such as "Jump"; either source is enough
    // to hold it.
    if (it != buttons_.end() && it->second.held) return true;
    for (const auto& b : kButtons)
        if (b.name == name)
            for (KeyCode k : b.keys)
                if (k != KeyCode::None && Key(k)) return true;
    return false;
}

bool InputService::ButtonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    // Edges are tested per source, so with Mouse0 already held, pressing LeftControl still gives
    // Fire1 a down edge.
    if (it != buttons_.end() && Edge(it->second, true)) return true;
    for (const auto& b : kButtons)
        if (b.name == name)
            for (KeyCode k : b.keys)
                if (k != KeyCode::None && KeyDown(k)) return true;
    return false;
}

bool InputService::ButtonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    // Likewise, releasing one source gives an up edge even while another still holds the button.
    if (it != buttons_.end() && Edge(it->second, false)) return true;
    for (const auto& b : kButtons)
        if (b.name == name)
            for (KeyCode k : b.keys)
                if (k != KeyCode::None && KeyUp(k)) return true;
    return false;
}

}  // namespace engine
