#pragma once
// The in-game tutorial manager of the city scene. Until the tutorial subsystem lands: the static `instance`
// (set when it wakes) and `StartTutorialSeq`, which triggers the step at the current index only while the
// preference "Tu" is not 1 and a sequence is playing; no steps exist yet, so it only counts the triggers.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/storage/PlayerPrefs.h"

class TutorialManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TutorialManager> instance;

    bool isSequencePlaying = false;
    int currentSequenceIndex = 0;
    int triggeredCount = 0;

    void Awake() override { instance = this; }
    void StartTutorialSeq() {
        if (engine::PlayerPrefs::GetInt("Tu", 0) == 1 || !isSequencePlaying) return;
        ++triggeredCount;
    }
};
