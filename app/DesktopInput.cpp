/*
 * Translates SDL events and game pad state into calls on the engine's injector. Handle takes
 * events one at a time and records which keys, pad buttons and fingers are down; Update runs once
 * a frame, turns held keys into smoothed axis values and polls the sticks. Key and PadButton share
 * the hold counts kept by Press and Release, so a keyboard key and a pad button can hold the same
 * virtual button. SetSurface has to run before pointer events arrive, since positions are scaled
 * and flipped with the sizes it stores.
 */
#include "app/DesktopInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/input/VirtualInput.h"

namespace app {

namespace {

using engine::KeyCode;

constexpr float kKeyAxisSpeed = 3.0f;  // units per second, as the engine's key axes

KeyCode ToEngineKey(SDL_Keycode k) {
    // These groups are mapped by offset, so KeyCode must list each of them without gaps and in
    // SDL's order: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// SDL numbers left, middle, right as 1, 2, 3 while the engine takes left, right, middle as 0, 1,
// 2. Other buttons give -1, which Handle drops.
int ToEngineMouseButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

struct AxisState {
    std::string name;
    std::vector<SDL_Keycode> negative;
    std::vector<SDL_Keycode> positive;
    float value = 0.0f;
    // Lets Update write one more zero after the axis has settled and then leave it alone.
    bool active = false;  // written last frame
};

}  // namespace

struct DesktopInput::Impl {
    KeyMap map;
    std::vector<AxisState> axes;
    // A multimap, because one key may drive several buttons.
    std::multimap<SDL_Keycode, std::string> keyButtons;
    std::multimap<int, std::string> padButtons;  // SDL_GameControllerButton
    SDL_Keycode overlayKey = SDLK_F3;
    bool overlayToggled = false;

    std::set<SDL_Keycode> heldKeys;
    std::map<std::string, int> buttonHolds;
    std::set<std::pair<SDL_JoystickID, int>> heldPadButtons;
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    std::map<SDL_FingerID, int> fingers;
    float padX = 0.0f, padY = 0.0f;  // last stick values written

    float toPixelX = 1.0f, toPixelY = 1.0f;
    int surfaceWidth = 0;
    int pixelHeight = 0;

    // The unknown code is still returned after the warning, so callers must test for it before
    // storing the key.
    static SDL_Keycode Resolve(const std::string& name, const std::string& what) {
        const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
        if (k == SDLK_UNKNOWN)
            engine::Debug::LogWarning("[input] key map: unknown key '" + name + "' for " + what + "; ignored");
        return k;
    }

    void Press(const std::string& button) {
        // Only the step from 0 to 1 reaches the engine. With two keys on one button the count goes
        // 0, 1, 2, 1, 0, which sends one ButtonDown and one ButtonUp.
        if (buttonHolds[button]++ == 0) engine::InputInjector::ButtonDown(button);
    }
    void Release(const std::string& button) {
        auto it = buttonHolds.find(button);
        // A release without a press stops here; a count below zero would swallow the next press.
        if (it == buttonHolds.end() || it->second == 0) return;
        if (--it->second == 0) engine::InputInjector::ButtonUp(button);
    }

    void Key(SDL_Keycode k, bool down) {
        // Acts only on a change of state. A key-up that arrives after ReleaseAll has let the key
        // go is dropped here, which keeps the hold counts balanced.
        if (down == (heldKeys.count(k) > 0)) return;
        if (down)
            heldKeys.insert(k);
        else
            heldKeys.erase(k);
        if (const KeyCode ek = ToEngineKey(k); ek != KeyCode::None) {
            if (down)
                engine::InputInjector::PressKey(ek);
            else
                engine::InputInjector::ReleaseKey(ek);
        }
        const auto [first, last] = keyButtons.equal_range(k);
        for (auto it = first; it != last; ++it) down ? Press(it->second) : Release(it->second);
        if (down && k == overlayKey) overlayToggled = true;
    }

    void PadButton(SDL_JoystickID pad, int button, bool down) {
        const auto key = std::make_pair(pad, button);
        // The removal loop in Handle relies on this test, as it also sends releases for buttons
        // that were not down.
        if (down == (heldPadButtons.count(key) > 0)) return;
        if (down)
            heldPadButtons.insert(key);
        else
            heldPadButtons.erase(key);
        const auto [first, last] = padButtons.equal_range(button);
        for (auto it = first; it != last; ++it) down ? Press(it->second) : Release(it->second);
    }

    // Window y runs down from the top, so it is scaled and then taken from the drawable height.
    // With a 720 high window on a 1440 high drawable, y = 100 becomes 1440 - 200 = 1240.
    engine::Vector2 Pixel(float x, float y) const {
        return {x * toPixelX, static_cast<float>(pixelHeight) - y * toPixelY};
    }

    // Gives the touch number for an SDL finger. Only a finger-down may create one; -1 means an
    // unknown finger, which Touch ignores.
    int FingerIndex(SDL_FingerID id, bool create) {
        auto it = fingers.find(id);
        if (it != fingers.end()) return it->second;
        if (!create) return -1;
        // Takes the lowest number not in use: with 0 and 2 down, the new finger becomes 1.
        int n = 0;
        while (std::any_of(fingers.begin(), fingers.end(), [n](const auto& f) { return f.second == n; })) ++n;
        fingers[id] = n;
        return n;
    }

    void Touch(const SDL_TouchFingerEvent& f, Uint32 type) {
        const int id = FingerIndex(f.fingerId, type == SDL_FINGERDOWN);
        if (id < 0) return;
        // SDL gives finger positions as fractions of the window, so they are multiplied by the
        // drawable size directly, without the ratio Pixel uses.
        const engine::Vector2 p{f.x * static_cast<float>(surfaceWidth), (1.0f - f.y) * static_cast<float>(pixelHeight)};
        if (type == SDL_FINGERDOWN) {
            engine::InputInjector::TouchBegin(id, p);
        } else if (type == SDL_FINGERMOTION) {
            engine::InputInjector::TouchMove(id, p);
        } else {
            engine::InputInjector::TouchEnd(id, p);
            fingers.erase(f.fingerId);
        }
    }
};

// Resolves the key map's names to SDL codes once, so events and Update compare numbers. Names that
// do not resolve are left out; an axis left with no keys stays in the list, but its target stays 0
// and the key loop does not write it.
DesktopInput::DesktopInput(KeyMap map) : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    s.map = std::move(map);
    for (const auto& [name, binding] : s.map.axes) {
        AxisState a;
        a.name = name;
        for (const auto& k : binding.negative)
            if (SDL_Keycode c = Impl::Resolve(k, "axis " + name); c != SDLK_UNKNOWN) a.negative.push_back(c);
        for (const auto& k : binding.positive)
            if (SDL_Keycode c = Impl::Resolve(k, "axis " + name); c != SDLK_UNKNOWN) a.positive.push_back(c);
        s.axes.push_back(std::move(a));
    }
    for (const auto& [button, keys] : s.map.buttons)
        for (const auto& k : keys)
            if (SDL_Keycode c = Impl::Resolve(k, "button " + button); c != SDLK_UNKNOWN) s.keyButtons.emplace(c, button);
    for (const auto& [button, names] : s.map.padButtons)
        for (const auto& n : names) {
            const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(n.c_str());
            if (b == SDL_CONTROLLER_BUTTON_INVALID)
                engine::Debug::LogWarning("[input] key map: unknown pad button '" + n + "' for button " + button + "; ignored");
            else
                s.padButtons.emplace(static_cast<int>(b), button);
        }
    if (SDL_Keycode c = Impl::Resolve(s.map.overlayKey, "the overlay"); c != SDLK_UNKNOWN) s.overlayKey = c;
}

DesktopInput::~DesktopInput() {
    for (auto& [id, pad] : impl_->pads) SDL_GameControllerClose(pad);
}

void DesktopInput::SetSurface(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // A window size of zero falls back to a ratio of 1 instead of dividing by zero.
    impl_->toPixelX = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.0f;
    impl_->toPixelY = windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.0f;
    impl_->pixelHeight = pixelHeight;
    impl_->surfaceWidth = pixelWidth;
}

void DesktopInput::Handle(const SDL_Event& e) {
    Impl& s = *impl_;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) return;
            s.Key(e.key.keysym.sym, e.type == SDL_KEYDOWN);
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            engine::InputInjector::MoveMouse(s.Pixel(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            const int b = ToEngineMouseButton(e.button.button);
            if (b < 0) return;
            // The pointer moves before the button changes, so the click lands at this event's
            // position and not at that of the last motion.
            engine::InputInjector::MoveMouse(s.Pixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                engine::InputInjector::PressMouse(b);
            else
                engine::InputInjector::ReleaseMouse(b);
            return;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            engine::InputInjector::Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            s.Touch(e.tfinger, e.type);
            return;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a device index, while later events carry the instance
            // id. The pad is therefore opened first and stored under its id.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                if (s.pads.count(id)) {
                    // SDL counts opens of the same device, so this undoes the extra one and leaves
                    // the stored pointer valid.
                    SDL_GameControllerClose(pad);
                } else {
                    s.pads[id] = pad;
                    const char* name = SDL_GameControllerName(pad);
                    engine::Debug::Log(std::string("[input] game pad connected: ") + (name ? name : "unnamed"));
                }
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = s.pads.find(e.cdevice.which); it != s.pads.end()) {
                // Releases what the pad still holds; otherwise its share of the hold counts would
                // keep virtual buttons down after it is gone.
                for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) s.PadButton(it->first, b, false);
                SDL_GameControllerClose(it->second);
                s.pads.erase(it);
            }
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            s.PadButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            return;
        default:
            return;
    }
}

// Key axes are written before the sticks, so for a name both of them write, the stick's value
// comes last in that frame.
void DesktopInput::Update(float dt) {
    Impl& s = *impl_;
    auto held = [&](const std::vector<SDL_Keycode>& keys) {
        return std::any_of(keys.begin(), keys.end(), [&](SDL_Keycode k) { return s.heldKeys.count(k) > 0; });
    };
    for (AxisState& a : s.axes) {
        // Opposite keys cancel: both held gives 1 - 1 = 0, and the axis glides back to rest.
        const float target = (held(a.positive) ? 1.0f : 0.0f) - (held(a.negative) ? 1.0f : 0.0f);
        if (target == 0.0f && a.value == 0.0f) {
            if (a.active) engine::InputInjector::SetAxis(a.name, 0.0f);
            a.active = false;
            continue;
        }
        // From 0.6 with the target now -1, a frame of 1/60 s ends at -0.05 instead of 0.55.
        if (target != 0.0f && a.value != 0.0f && (target > 0.0f) != (a.value > 0.0f)) a.value = 0.0f;
        const float step = kKeyAxisSpeed * dt;
        // The min and max stop at the target, so a long frame cannot overshoot. At 60 frames per
        // second a step is 3 / 60 = 0.05, which makes 20 frames from rest to full.
        a.value = a.value < target ? std::min(target, a.value + step) : std::max(target, a.value - step);
        engine::InputInjector::SetAxis(a.name, a.value);
        a.active = true;
    }

    // The first pad with its stick out of the dead zone moves; the right stick feeds the look axes.
    float moveX = 0.0f, moveY = 0.0f, lookX = 0.0f, lookY = 0.0f;
    auto read = [&](SDL_GameController* pad, SDL_GameControllerAxis axis) {
        // SDL's range is -32768 to 32767, so full negative deflection divides to just below -1 and
        // needs the clamp.
        const float v = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
        return std::fabs(v) < s.map.padDeadZone ? 0.0f : std::clamp(v, -1.0f, 1.0f);
    };
    // Pads are visited in order of instance id. Move and look are picked separately, so they may
    // come from different pads.
    for (const auto& [id, pad] : s.pads) {
        if (moveX == 0.0f && moveY == 0.0f) {
            moveX = read(pad, SDL_CONTROLLER_AXIS_LEFTX);
            moveY = -read(pad, SDL_CONTROLLER_AXIS_LEFTY);
        }
        if (lookX == 0.0f && lookY == 0.0f) {
            lookX = read(pad, SDL_CONTROLLER_AXIS_RIGHTX);
            lookY = -read(pad, SDL_CONTROLLER_AXIS_RIGHTY);
        }
    }
    // Testing the previous value too makes a stick that returns to rest write its zero once; after
    // that the axis is left to keys and on-screen controls.
    if (moveX != 0.0f || s.padX != 0.0f) engine::InputInjector::SetAxis("Horizontal", moveX);
    if (moveY != 0.0f || s.padY != 0.0f) engine::InputInjector::SetAxis("Vertical", moveY);
    s.padX = moveX;
    s.padY = moveY;
    // Deflection acts as a speed, so dt keeps the turn per second the same at any frame rate.
    if (lookX != 0.0f) engine::VirtualInput::AddAxisDelta("Mouse X", lookX * s.map.padLookSpeed * dt);
    if (lookY != 0.0f) engine::VirtualInput::AddAxisDelta("Mouse Y", lookY * s.map.padLookSpeed * dt);
}

bool DesktopInput::TakeOverlayToggle() {
    const bool t = impl_->overlayToggled;
    impl_->overlayToggled = false;
    return t;
}

void DesktopInput::ReleaseAll() {
    Impl& s = *impl_;
    // Walks a copy, because Key erases from heldKeys and would invalidate the iterator. The pad
    // loop below does the same.
    for (SDL_Keycode k : std::set<SDL_Keycode>(s.heldKeys)) s.Key(k, false);
    for (const auto& key : std::set<std::pair<SDL_JoystickID, int>>(s.heldPadButtons))
        s.PadButton(key.first, key.second, false);
}

}  // namespace app
