/*
 * Finds the director on its own object and starts it after a delay.
 */
#include "hero/PlayerDirectorr.h"

#include "engine/core/GameObject.h"

void PlayerDirectorr::Start() {
    directorr = gameObject().GetComponent<engine::PlayableDirector>();
    ENGINE_INVOKE(PlaycutScene, StartingTime);
}

void PlayerDirectorr::PlaycutScene() {
    if (directorr) directorr->Play();
}
