#pragma once
// One pool of the shared object pool: copies of a template, at most `budget` of them, handed out again in
// rotation once the budget is reached (whether or not a copy is still in use; nothing is ever returned).
// With the initial index 0 the first reuse hands out the second copy, the first coming last in that cycle.
//
// Choices: a budget below 1 or a pool without a template hands out nothing (logged); a copy destroyed by
// someone else is replaced by a fresh one in its place, so the pool never hands out a dead object.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace QRV {

struct Pool {
    std::string poolId;
    // The template is a prefab; `templateName` names a registered one when the pool comes from the asset.
    std::string templateName;
    engine::Prefab objectTemplate;
    int budget = 5;
    std::vector<engine::Ref<engine::GameObject>> createdObjects;
    int index = 0;

    // A copy from this pool, or nullptr when it cannot make one.
    engine::GameObject* GetObject();
};

}  // namespace QRV
