/*
 * On waking, compares the global manager's current mode with this object's own; with no manager,
 * the object stays as it was.
 */
#include "core/DisableObjectBasedOnMode.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"

void DisableObjectBasedOnMode::Awake() {
    const GlobalGameManager* global = GlobalGameManager::Instance();
    if (global && global->currentGameMode == mode) gameObject().SetActive(false);
}
