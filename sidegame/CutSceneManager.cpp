/*
 * Loads the current level's timelines in Awake and plays them through one director, with the
 * cut-scene camera switched on for playback and off on stop. Both play overloads end at that
 * director: the numbered one plays whatever asset it holds, the other replaces the asset first.
 */
#include "sidegame/CutSceneManager.h"

#include <string>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/storage/Resources.h"
#include "sidegame/GameManager.h"

void CutSceneManager::Awake() {
    if (!instance) instance = this;
    if (!director) director = GetComponent<engine::PlayableDirector>();
    GameManager* level = GameManager::Instance();
    // Without a level manager the folder falls back to timelines/2/0.
    const int mode = level ? level->GetCurrentSelectedModeNo() : 2;
    const int no = level ? level->GetCurrentSelectedLevelNo() : 0;
    const std::string folder = "timelines/" + std::to_string(mode) + "/" + std::to_string(no);
    for (const std::string& name : engine::Resources::ListAssets(folder)) {
        if (auto asset = engine::TimelineAsset::Load(name)) playableAssets.push_back(std::move(asset));
    }
    if (playableAssets.empty()) engine::Debug::Log("[sidegame] no cut-scene in " + folder);
    // An asset already on the director is kept; otherwise the first loaded timeline becomes the
    // one the numbered overload plays.
    if (director && !director->playableAsset() && !playableAssets.empty()) director->SetAsset(playableAssets.front());
}

void CutSceneManager::PlayCutSceneForLevel(int /*cutSceneNo*/) {
    if (cam) cam->SetEnabled(true);
    if (director) director->Play();
}

void CutSceneManager::PlayCutSceneForLevel(std::shared_ptr<const engine::TimelineAsset> assest) {
    if (cam) cam->SetEnabled(true);
    if (!director) return;
    director->SetAsset(std::move(assest));
    director->Play();
}

void CutSceneManager::StopAllCutScenes() {
    if (director) director->Stop();
    if (cam) cam->SetEnabled(false);
    for (auto& camera : Cameras) {
        if (camera) camera->SetActive(false);
    }
}
