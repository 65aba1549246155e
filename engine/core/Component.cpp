#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void ReportDeadReference(const char* typeName) {
    const std::string text = std::string("[engine] Dereferenced a handle to a destroyed object of type ") + typeName;
    Debug::LogError(text);
    throw DeadReference(text);
}

const std::string& Component::name() const { return gameObject_->name(); }
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    OnEnabledChanged();
    if (Engine::Exists() && !Engine::Current().IsBuilding()) Engine::Current().Reconcile(gameObject());
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

}  // namespace engine
