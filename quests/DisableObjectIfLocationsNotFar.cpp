/*
 * Switches its own object off on enabling unless GlobalGameManager exists with areLocationsFar
 * set; a missing manager counts as near.
 */
#include "quests/DisableObjectIfLocationsNotFar.h"

#include "core/GlobalGameManager.h"
#include "core/SingletonBase.h"
#include "engine/core/GameObject.h"

void DisableObjectIfLocationsNotFar::OnEnable() {
    const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    if (!global || !global->areLocationsFar) gameObject().SetActive(false);
}
