/*
 * Each enable runs the whole sequence again, and a missing cut-scene manager, camera or level
 * skips just its own step.
 */
#include "sidegame/TimeScriptToCompleteLevel.h"

#include "engine/render/Camera.h"
#include "sidegame/CutSceneManager.h"
#include "sidegame/GameManager.h"

void TimeScriptToCompleteLevel::OnEnable() {
    if (CutSceneManager* cutScenes = CutSceneManager::Instance()) cutScenes->StopAllCutScenes();
    if (cam) cam->SetEnabled(true);
    if (GameManager* level = GameManager::Instance()) level->StartLevel();
}
