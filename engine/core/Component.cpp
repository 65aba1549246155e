/*
 * Holds the parts of Component and Behaviour that need the full GameObject and Engine, and fills
 * the table behind ComponentCast. ConcreteIdOf gives a class its row in that table, and Learn then
 * writes one cell of the row for each type asked for.
 */
#include "engine/core/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace component_type {

std::uint32_t NextQueryId() {
    static std::uint32_t next = 0;
    return next++;
}

// The row for `concrete` must exist already. Cells added by the resize read kUnknown, so types not
// asked for yet are still learnt later.
Answer Learn(std::uint32_t concrete, std::uint32_t query, bool converts) {
    auto& row = answers[concrete];
    if (row.size() <= query) row.resize(query + 1, kUnknown);
    row[query] = converts ? kYes : kNo;
    return converts ? kYes : kNo;
}

std::uint32_t ConcreteIdOf(const Component& c) {
    static std::unordered_map<std::type_index, std::uint32_t> ids;
    if (answers.empty()) answers.emplace_back();  // id 0 means "not yet known"
    // The new id is the index of the row appended just below: the first class gets 1, as row 0 is
    // reserved.
    auto [it, fresh] = ids.try_emplace(std::type_index(typeid(c)), static_cast<std::uint32_t>(answers.size()));
    if (fresh) answers.emplace_back();
    return it->second;
}

}  // namespace component_type

// Does not return: the error is logged first, so it is on record even if the exception is
// swallowed.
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
    // During a build this is skipped, as EndBuild reconciles the built objects once they all
    // exist.
    if (Engine::Exists() && !Engine::Current().IsBuilding()) Engine::Current().Reconcile(gameObject());
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

}  // namespace engine
