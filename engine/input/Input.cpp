/*
 * Forwards the game's input queries to the InputService of the current engine. Each call looks the
 * service up again and falls back to a neutral answer when no engine exists. No state is kept
 * here, so the answers change only as the service samples.
 */
#include "engine/input/Input.h"

#include "engine/input/InputService.h"

namespace engine {

namespace {
// Exists() is checked before Current() is touched. Callers must test for null, and should not
// store the pointer, since it belongs to the engine.
InputService* Service() { return Engine::Exists() ? &Engine::Current().Service<InputService>() : nullptr; }
}  // namespace

bool Input::GetKey(KeyCode key) { auto* s = Service(); return s && s->Key(key); }
bool Input::GetKeyDown(KeyCode key) { auto* s = Service(); return s && s->KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { auto* s = Service(); return s && s->KeyUp(key); }
bool Input::anyKey() { auto* s = Service(); return s && s->AnyKey(); }
bool Input::anyKeyDown() { auto* s = Service(); return s && s->AnyKeyDown(); }

bool Input::GetMouseButton(int button) { auto* s = Service(); return s && s->Mouse(button); }
bool Input::GetMouseButtonDown(int button) { auto* s = Service(); return s && s->MouseDown(button); }
bool Input::GetMouseButtonUp(int button) { auto* s = Service(); return s && s->MouseUp(button); }

Vector3 Input::mousePosition() {
    auto* s = Service();
    return s ? Vector3(s->mousePosition().x, s->mousePosition().y, 0.0f) : Vector3::zero;
}

Vector2 Input::mouseScrollDelta() { auto* s = Service(); return s ? s->scrollDelta() : Vector2::zero; }

int Input::touchCount() {
    auto* s = Service();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    auto* s = Service();
    // The null test must come first because the later terms use the service. The index is checked
    // here, as the vector's own operator[] does no checking.
    if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) return Touch{};
    return s->touches()[static_cast<std::size_t>(index)];
}

// The neutral reading is one unit along negative z, not a zero vector.
Vector3 Input::acceleration() { auto* s = Service(); return s ? s->acceleration() : Vector3(0, 0, -1); }

// The flag asks for the raw value: false gives the smoothed keyboard axis, true the plain -1, 0 or
// 1.
float Input::GetAxis(std::string_view name) { auto* s = Service(); return s ? s->Axis(name, false) : 0.0f; }
float Input::GetAxisRaw(std::string_view name) { auto* s = Service(); return s ? s->Axis(name, true) : 0.0f; }
bool Input::GetButton(std::string_view name) { auto* s = Service(); return s && s->Button(name); }
bool Input::GetButtonDown(std::string_view name) { auto* s = Service(); return s && s->ButtonDown(name); }
bool Input::GetButtonUp(std::string_view name) { auto* s = Service(); return s && s->ButtonUp(name); }

}  // namespace engine
