/*
 * Turns physics trigger entries into named events. OnTriggerEnter filters for the player and calls
 * PlayerEntered, which raises the location's name on one per-run event; listeners made by Listen
 * pick out their own name. Awake and OnDestroy maintain the list of live triggers behind Find and
 * Exists, so a trigger cannot be found before it wakes.
 */
#include "platform/quest/LocationTrigger.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace platform::quest {
namespace {

struct Registry {
    std::vector<engine::Ref<LocationTrigger>> live;
    std::shared_ptr<engine::Event<const std::string&>> entered = std::make_shared<engine::Event<const std::string&>>();
};
engine::PerRun<Registry> registry;

// Climbs from the collider's object to the root, so a child collider of the player counts; a null
// start gives false.
bool IsPlayer(engine::Transform* t) {
    for (; t; t = t->parent())
        if (t->gameObject().CompareTag("Player")) return true;
    return false;
}

}  // namespace

void LocationTrigger::Awake() { registry.Get().live.emplace_back(this); }

void LocationTrigger::OnDestroy() {
    auto& live = registry.Get().live;
    live.erase(std::remove_if(live.begin(), live.end(), [this](const auto& ref) { return !ref || ref.get() == this; }),
               live.end());
}

const std::string& LocationTrigger::Name() const {
    return locationName.empty() ? gameObject().name() : locationName;
}

void LocationTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(&other.gameObject().transform())) PlayerEntered();
}

void LocationTrigger::PlayerEntered() {
    // The local copy keeps the event alive while its listeners run.
    auto entered = registry.Get().entered;
    if (entered->HasSubscribers()) entered->Raise(Name());
}

engine::Subscription LocationTrigger::Listen(const std::string& name, std::function<void()> listener) {
    return registry.Get().entered->Subscribe([name, listener = std::move(listener)](const std::string& from) {
        if (from == name) listener();
    });
}

// With duplicate names the earliest to wake wins.
LocationTrigger* LocationTrigger::Find(const std::string& name) {
    for (const auto& ref : registry.Get().live)
        if (ref && ref->Name() == name) return ref.get();
    return nullptr;
}

bool LocationTrigger::Exists(const std::string& name) { return Find(name) != nullptr; }

}  // namespace platform::quest
