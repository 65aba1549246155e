/*
 * Keeps a cut-scene's played state as a preference integer, where 1 means played and a missing key
 * reads as not played; `Init` has to run first because it completes the key.
 */
#include "quests/QuestCutsceneObject.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/storage/PlayerPrefs.h"

void QuestCutsceneObject::Init(const std::string& objectNameAndIndex) {
    if (initialised_) return;
    initialised_ = true;
    prefName += objectNameAndIndex + "Played";
}

bool QuestCutsceneObject::isPlayed() const { return engine::PlayerPrefs::GetInt(prefName, 0) == 1; }

void QuestCutsceneObject::SetIsPlayed() const {
    engine::PlayerPrefs::SetInt(prefName, 1);
    engine::PlayerPrefs::Save();
}

float QuestCutsceneObject::Duration() const {
    return timeLine ? static_cast<float>(timeLine->duration()) : 0.0f;
}
