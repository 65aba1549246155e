/*
 * Runs the cut-scene as one coroutine: it stops the background sound, reports progress and waits
 * out the timer. The timer and the skip button's video reward both end in LoadTutorial, where a
 * flag picks the first to arrive. When no video is available, a skip shows a short notice and the
 * timer runs on.
 */
#include "core/IntroCutsceneScript.h"

#include "core/GlobalSoundManager.h"
#include "core/TQConstants.h"
#include "engine/core/Scene.h"
#include "platform/analytics/ByteBrew.h"
#include "services/Zorvanta.h"

namespace {
using platform::bytebrew::ByteBrew;
using platform::bytebrew::ProgressionType;
}  // namespace

void IntroCutsceneScript::Start() { StartCoroutine(PlayCutscene()); }

engine::Coroutine IntroCutsceneScript::PlayCutscene() {
    if (GlobalSoundManager* sound = GlobalSoundManager::Instance()) sound->stopBGSound();
    ByteBrew::NewProgressionEvent(ProgressionType::Completed, "MainMenu", "1");
    ByteBrew::NewProgressionEvent(ProgressionType::Started, "MainCutScene", "1");
    // The two waits add up: the defaults give 10 + 0 = 10 seconds.
    co_await engine::WaitForSeconds(waitBeforeStartingFill);
    co_await engine::WaitForSeconds(static_cast<float>(cutSceenTime));
    LoadTutorial();
}

void IntroCutsceneScript::LoadTutorial() {
    // The timer and a skip video's reward can both arrive; only the first one loads the tutorial.
    if (tutorialRequested_) return;
    tutorialRequested_ = true;
    ByteBrew::NewProgressionEvent(ProgressionType::Completed, "MainCutScene", "1");
    if (loadingScreen) loadingScreen->SetActive(true);
    engine::SceneManager::LoadScene(TQConstants::TUTORIAL_SCENE_NAME);
}

void IntroCutsceneScript::SkipCutscene() {
    Zorvanta* ads = Zorvanta::Instance();
    if (ads && ads->isRewardedVideoAvailable(Zorvanta::Placeholders::GamePlay, true)) {
        // The reward can arrive after this component is gone, so the callback holds a Ref and
        // checks it.
        ads->showRewardedVideoAds(Zorvanta::Placeholders::GamePlay, "GamePlay",
                                          [handle = engine::Ref<IntroCutsceneScript>(this)] {
                                              if (handle) handle->LoadTutorial();
                                          });
        return;
    }
    if (!AdNotAvailable) return;
    AdNotAvailable->SetActive(true);
    // Restarts the notice's time: a second press 0.3 s after the first hides it at 0.8 s, not 0.5
    // s.
    CancelInvoke("HideNotice");
    ENGINE_INVOKE(HideNotice, kNoticeSeconds);
}

void IntroCutsceneScript::HideNotice() {
    if (AdNotAvailable) AdNotAvailable->SetActive(false);
}
