/*
 * Asks for the current mode once on waking and destroys the other mode's list, skipping entries
 * that are empty or already destroyed.
 */
#include "core/DestroyModeRelatedObjectsIfNotSelected.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"

namespace {
void DestroyAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& go : objects)
        if (go) engine::Destroy(go.get());
}
}  // namespace

void DestroyModeRelatedObjectsIfNotSelected::Awake() {
    DestroyAll(HelperFunctionsTQ::isCareerMode() ? openWorldModeObjects : careerModeObjects);
}
