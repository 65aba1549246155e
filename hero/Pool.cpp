/*
 * Grows a list of copies up to the budget, then cycles through it by index.
 */
#include "hero/Pool.h"

#include "engine/core/Log.h"

namespace QRV {

engine::GameObject* Pool::GetObject() {
    if (budget < 1 || !objectTemplate) {
        engine::Debug::LogWarning("[hero] pool '" + poolId + "' has " +
                                  (budget < 1 ? "a budget below 1" : "no template") + ", no object handed out");
        return nullptr;
    }
    // A destroyed copy still counts here, since its slot stays in the list.
    if (static_cast<int>(createdObjects.size()) < budget) {
        engine::GameObject* copy = engine::Instantiate(objectTemplate);
        createdObjects.emplace_back(copy);
        return copy;
    }
    // With three copies and index 0, reuse takes slots 1, 2, 0, then 1 again.
    int next = index + 1;
    if (next > static_cast<int>(createdObjects.size()) - 1) next = 0;
    index = next;
    engine::Ref<engine::GameObject>& slot = createdObjects[static_cast<std::size_t>(index)];
    if (!slot) slot = engine::Instantiate(objectTemplate);
    return slot.get();
}

}  // namespace QRV
