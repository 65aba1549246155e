/*
 * Static front to InputService: writes are staged there, and reads return what that service holds.
 * A value set here is therefore not readable until the Input phase has committed it.
 */
#include "engine/input/VirtualInput.h"

#include "engine/input/InputService.h"

namespace engine {

namespace {
// Null when no engine exists; the setters then do nothing and the getters answer 0 or false.
InputService* Service() { return Engine::Exists() ? &Engine::Current().Service<InputService>() : nullptr; }
}  // namespace

void VirtualInput::SetAxis(std::string name, float value) {
    if (auto* s = Service()) s->StageAxis(std::move(name), value);
}
void VirtualInput::AddAxisDelta(std::string name, float delta) {
    if (auto* s = Service()) s->StageAxisDelta(std::move(name), delta);
}
void VirtualInput::SetButtonDown(std::string name) {
    if (auto* s = Service()) s->StageButton(std::move(name), true);
}
void VirtualInput::SetButtonUp(std::string name) {
    if (auto* s = Service()) s->StageButton(std::move(name), false);
}
// Reads the virtual axis alone, without keyboard or mouse input.
float VirtualInput::GetAxis(std::string_view name) {
    auto* s = Service();
    return s ? s->VirtualAxis(name) : 0.0f;
}
bool VirtualInput::AxisExists(std::string_view name) {
    auto* s = Service();
    return s && s->HasVirtualAxis(name);
}
bool VirtualInput::ButtonExists(std::string_view name) {
    auto* s = Service();
    return s && s->HasVirtualButton(name);
}

}  // namespace engine
