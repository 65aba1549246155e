/*
 * Switches one referenced object on during waking; an unset reference is skipped.
 */
#include "core/EnableGivenObjectOnAwake.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"

void EnableGivenObjectOnAwake::Awake() {
    if (objectToEnable) objectToEnable->SetActive(true);
}
