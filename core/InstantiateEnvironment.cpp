/*
 * Nothing here keeps the created copy, so a second enable adds another one.
 */
#include "core/InstantiateEnvironment.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"

void InstantiateEnvironment::OnEnable() {
    if (environment) engine::Instantiate(environment);
}
