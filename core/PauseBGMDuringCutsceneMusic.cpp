/*
 * Subscribes to the quest cut-scene event while enabled and stops or plays the bgMission source by
 * the event's flag, looking the source up afresh each time and skipping a missing one.
 */
#include "core/PauseBGMDuringCutsceneMusic.h"

#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "quests/QuestScript.h"

void PauseBGMDuringCutsceneMusic::OnEnable() {
    subscription_ = QuestScript::cutsceneEnabledEvent.Subscribe(
        this, [this](QuestCutsceneObject* cutscene, bool enabled) { CutsceneSwitched(cutscene, enabled); });
}

void PauseBGMDuringCutsceneMusic::CutsceneSwitched(QuestCutsceneObject* /*cutscene*/, bool enabled) {
    SoundManager* sound = SoundManager::Instance();
    engine::AudioSource* music = sound ? sound->bgMission.get() : nullptr;
    if (!music) return;
    if (enabled) music->Stop();
    else music->Play();
}
