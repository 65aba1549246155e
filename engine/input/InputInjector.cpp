/*
 * Passes simulated or real device input to the engine. Keys, mouse and touches join the
 * InputService queue and wait for its next sampling, while named axes and buttons go through
 * VirtualInput. Without an engine, device input is dropped.
 */
#include "engine/input/InputInjector.h"

#include "engine/input/InputService.h"
#include "engine/input/VirtualInput.h"

namespace engine {

namespace {
InputService* Service() { return Engine::Exists() ? &Engine::Current().Service<InputService>() : nullptr; }
}  // namespace

void InputInjector::PressKey(KeyCode key) {
    if (auto* s = Service()) s->QueueKey(key, true);
}
void InputInjector::ReleaseKey(KeyCode key) {
    if (auto* s = Service()) s->QueueKey(key, false);
}
void InputInjector::TapKey(KeyCode key) {
    // Both events are applied in the same sampling. The key gets a down and an up edge with the
    // same frame number and ends released, so GetKey does not see it held.
    PressKey(key);
    ReleaseKey(key);
}
void InputInjector::MoveMouse(const Vector2& position) {
    if (auto* s = Service()) s->QueueMousePosition(position);
}
void InputInjector::PressMouse(int button) {
    if (auto* s = Service()) s->QueueMouseButton(button, true);
}
void InputInjector::ReleaseMouse(int button) {
    if (auto* s = Service()) s->QueueMouseButton(button, false);
}
void InputInjector::Scroll(const Vector2& delta) {
    if (auto* s = Service()) s->QueueScroll(delta);
}
// A finger is tracked by fingerId from begin to end or cancel; moves and ends for an id that is
// not down have no effect.
void InputInjector::TouchBegin(int fingerId, const Vector2& position) {
    if (auto* s = Service()) s->QueueTouch(fingerId, TouchPhase::Began, position);
}
void InputInjector::TouchMove(int fingerId, const Vector2& position) {
    if (auto* s = Service()) s->QueueTouch(fingerId, TouchPhase::Moved, position);
}
void InputInjector::TouchEnd(int fingerId, const Vector2& position) {
    // An end queued in the same frame as its begin is applied one frame later, so the game sees
    // the touch begin first.
    if (auto* s = Service()) s->QueueTouch(fingerId, TouchPhase::Ended, position);
}
void InputInjector::TouchCancel(int fingerId, const Vector2& position) {
    if (auto* s = Service()) s->QueueTouch(fingerId, TouchPhase::Canceled, position);
}
void InputInjector::SetAcceleration(const Vector3& value) {
    if (auto* s = Service()) s->SetAcceleration(value);
}
void InputInjector::SetAxis(std::string name, float value) { VirtualInput::SetAxis(std::move(name), value); }
void InputInjector::ButtonDown(std::string name) { VirtualInput::SetButtonDown(std::move(name)); }
void InputInjector::ButtonUp(std::string name) { VirtualInput::SetButtonUp(std::string(std::move(name))); }

}  // namespace engine
