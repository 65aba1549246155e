#pragma once
// Silences the background music while a quest cut-scene runs: a cut-scene switched on stops the sound
// manager's background-music source, one switched off plays it again from the start of its clip.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class QuestCutsceneObject;

class PauseBGMDuringCutsceneMusic : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override { subscription_.Reset(); }

private:
    void CutsceneSwitched(QuestCutsceneObject* cutscene, bool enabled);

    engine::Subscription subscription_;
};
