/*
 * Walks the list, skipping empty references and already active objects, and passes the flag to the
 * rest.
 */
#include "core/EnableDisableGivenObjects.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"

void EnableDisableGivenObjects::EnableObjects(bool enable) {
    for (const auto& go : objectsList)
        if (go && !go->activeInHierarchy()) go->SetActive(enable);
}
