#pragma once
// The intro cut-scene's scene logic: waits `waitBeforeStartingFill` then `cutSceenTime` seconds (scaled) and
// loads the tutorial scene; the skip button asks for a rewarded video whose reward loads it at once.
//
// The tutorial is loaded once per scene start: the timer and a reward arriving in the same moment do not queue
// a second load (the second call is ignored).
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class IntroCutsceneScript : public engine::MonoBehaviour {
public:
    static constexpr float kNoticeSeconds = 0.5f;

    engine::Ref<engine::GameObject> loadingScreen;
    float waitBeforeStartingFill = 10.0f;
    int cutSceenTime = 0;
    engine::Ref<engine::GameObject> AdNotAvailable;

    void Start() override;
    void LoadTutorial();
    void SkipCutscene();

private:
    engine::Coroutine PlayCutscene();
    void HideNotice();

    bool tutorialRequested_ = false;
};
