/*
 * Passes published integers to listeners by name. Awake and OnDestroy keep a per-run list of live
 * synchronizers that Exists searches, while all names share one event and each listener filters it
 * for its own. Only new publications are heard; Listen does not replay the stored value.
 */
#include "platform/quest/DataSynchronizer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace platform::quest {
namespace {

struct Registry {
    std::vector<engine::Ref<DataSynchronizer>> live;
    std::shared_ptr<engine::Event<const std::string&, int>> published =
        std::make_shared<engine::Event<const std::string&, int>>();
};
engine::PerRun<Registry> registry;

}  // namespace

void DataSynchronizer::Awake() { registry.Get().live.emplace_back(this); }

void DataSynchronizer::OnDestroy() {
    auto& live = registry.Get().live;
    // Also sweeps out references that have already gone null.
    live.erase(std::remove_if(live.begin(), live.end(), [this](const auto& ref) { return !ref || ref.get() == this; }),
               live.end());
}

const std::string& DataSynchronizer::Name() const {
    return synchronizerName.empty() ? gameObject().name() : synchronizerName;
}

void DataSynchronizer::DataSourceValueChanged(const std::any& boxedValue) {
    // The pointer form returns null on a mismatch instead of throwing, and it needs exactly int: a
    // boxed long is refused.
    const int* boxed = std::any_cast<int>(&boxedValue);
    if (!boxed) {
        engine::Debug::LogWarning("[quest] synchronizer " + Name() + " was given a value that is not an int");
        return;
    }
    // Stored before the event, so a listener reading `value` sees the new number.
    value = *boxed;
    auto published = registry.Get().published;
    if (published->HasSubscribers()) published->Raise(Name(), value);
}

engine::Subscription DataSynchronizer::Listen(const std::string& name, std::function<void(int)> listener) {
    return registry.Get().published->Subscribe([name, listener = std::move(listener)](const std::string& from, int v) {
        if (from == name) listener(v);
    });
}

bool DataSynchronizer::Exists(const std::string& name) {
    for (const auto& ref : registry.Get().live)
        if (ref && ref->Name() == name) return true;
    return false;
}

}  // namespace platform::quest
