/*
 * Forwards pointer queries to UiService, which holds the current event system; OnEnable and
 * OnDisable register and unregister this one there.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/UiService.h"

namespace engine::ui {

EventSystem* EventSystem::current() {
    if (!Engine::Exists()) return nullptr;
    auto* ui = Engine::Current().FindService<UiService>();
    return ui ? ui->currentEventSystem() : nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    auto* ui = Engine::Current().FindService<UiService>();
    // Without a UiService the answer is false.
    return ui && ui->IsAnyPointerOver();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto* ui = Engine::Current().FindService<UiService>();
    return ui && ui->IsPointerOver(pointerId);
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    // Replaces whatever the caller's vector held instead of appending to it.
    results = Engine::Current().Service<UiService>().RaycastAll(data.position);
}

void EventSystem::OnEnable() { Engine::Current().Service<UiService>().RegisterEventSystem(*this); }

void EventSystem::OnDisable() {
    // Looks the service up and skips the call if there is none.
    if (auto* ui = Engine::Current().FindService<UiService>()) ui->UnregisterEventSystem(*this);
}

}  // namespace engine::ui
