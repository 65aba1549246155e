/*
 * Moves the tutorial along in a loop: a completion report only switches on the fade image,
 * FadeComplete closes the step and advances currentIndex, and UpdateIndex shows the step now at
 * that index. Timed calls read currentIndex when they fire, not when they are scheduled. Ending is
 * separate from stepping: TutorialCompleted records the result once, and StartGame, called
 * directly or after a rewarded skip, makes sure of that record before it loads the city.
 */
#include "tutorials/TutorialController.h"

#include "core/GlobalSoundManager.h"
#include "core/SoundManager.h"
#include "core/TQConstants.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "platform/analytics/ByteBrew.h"
#include "platform/camerarig/VirtualCamera.h"
#include "services/Zorvanta.h"

namespace {
using platform::bytebrew::ByteBrew;
using platform::bytebrew::ProgressionType;
using platform::camerarig::VirtualCamera;

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

TutorialController* TutorialController::Find(const engine::Ref<TutorialController>& preferred) {
    if (TutorialController* own = preferred.get()) return own;
    if (TutorialController* scene = Instance()) return scene;
    // Last resort for a caller that runs before the controller's Awake has filled the instance; it
    // can still find none.
    return engine::FindObjectOfType<TutorialController>();
}

void TutorialController::Awake() {
    if (!instance_) instance_ = this;
    // The source is global and can be called after this controller is gone, so it holds a Ref and
    // falls back to the plain engine axis instead of using a dead pointer.
    VirtualCamera::GetInputAxis = [self = engine::Ref<TutorialController>(this)](const std::string& axis) {
        return self ? self->HandleInput(axis) : engine::Input::GetAxis(axis);
    };
}

void TutorialController::OnDestroy() {
    if (instance_.get() == this) instance_.Reset();
    VirtualCamera::GetInputAxis = nullptr;
}

void TutorialController::Start() {
    ByteBrew::NewProgressionEvent(ProgressionType::Started, "Tutorial", "1");
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->CityBgSound(sound->citybg, false);
        sound->MisssionBgSound(sound->enemyShooting, false);
    }
    if (GlobalSoundManager* menuSound = GlobalSoundManager::Instance()) menuSound->stopBGSound();
    engine::AudioListener::SetVolume(1.0f);
    engine::Time::SetTimeScale(1.0f);
    // With testing set, the index configured on the component is kept, so a run can begin at a
    // later step. Only the starting panel appears here; the step's own objects and text wait for
    // UpdateIndex.
    if (!testing) currentIndex = 0;
    SetActive(startingPanel, true);
}

// With 5 steps, indices 0 to 4 give a step, while -1 and 5 give null. The pointer goes into
// dataHolder, so it must not be kept across a change of the vector's size.
TutorialDataHolder* TutorialController::CurrentStep() {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(dataHolder.size())) return nullptr;
    return &dataHolder[static_cast<std::size_t>(currentIndex)];
}

void TutorialController::CurrentIndexCompleted() {
    TutorialDataHolder* step = CurrentStep();
    if (!step) {
        engine::Debug::LogWarning("[tutorial] a completion with no step shown (index " + std::to_string(currentIndex) +
                             ") is ignored");
        return;
    }
    // isComplete is set only in FadeComplete, so further reports during the fade merely activate
    // the same image again and do not advance the index.
    if (step->isComplete) return;
    if (img) img->gameObject().SetActive(true);
}

void TutorialController::CurrentIndexCompletedDelayed(float delay) {
    // Each call is its own timed call: two scheduled completions both arrive, the protocol drops the extra.
    Invoke("CurrentIndexCompleted", delay, [this] { CurrentIndexCompleted(); });
}

// The old step must be closed before the increment, because CurrentStep follows currentIndex.
// Without a current step the index still moves: from -1 it goes to 0 and the first step is shown.
void TutorialController::FadeComplete() {
    if (TutorialDataHolder* step = CurrentStep()) {
        for (const auto& go : step->obj) SetActive(go, false);
        step->isComplete = true;
    }
    ++currentIndex;
    UpdateIndex();
}

void TutorialController::UpdateIndex() {
    // The panel is hidden at once and returns after kUiDelay, so the text changes out of sight.
    SetActive(tutorialUI, false);
    engine::Debug::Log("[tutorial] step " + std::to_string(currentIndex));
    TutorialDataHolder* step = CurrentStep();
    if (!step) {
        engine::Debug::Log("[tutorial] no step " + std::to_string(currentIndex) + " to show; the last one is done");
        return;
    }
    if (engine::Transform* to = step->characterPosition.get()) {
        // When the step asks to move the player but playerObject is empty, the controller's own
        // transform is moved instead.
        if (step->changePositionOfPlayerObject && playerObject) {
            playerObject->transform().SetPosition(to->position());
            playerObject->transform().SetRotation(to->rotation());
        } else {
            transform().SetRotation(to->rotation());
            transform().SetPosition(to->position());
        }
    }
    for (const auto& go : step->obj) SetActive(go, true);
    if (headingText) headingText->text = step->heading;
    if (tutorialText) tutorialText->text = step->tutText;
    ENGINE_INVOKE(EnableTutUI, kUiDelay);
    ENGINE_INVOKE(PlayCurrentNarration, kUiDelay);
    // Runs last and without the delay: listeners find the step's objects on and its text set, but
    // the panel is still hidden.
    if (step->invokeEvent) step->eventToInvoke.Invoke();
}

// Previews the next step's text without advancing: at index 1 it shows the text of step 2, leaving
// objects, position and narration alone.
void TutorialController::UpdateTutorialText() {
    const int next = currentIndex + 1;
    if (next < 0 || next >= static_cast<int>(dataHolder.size())) {
        engine::Debug::Log("[tutorial] no step " + std::to_string(next) + " to describe");
        return;
    }
    const TutorialDataHolder& step = dataHolder[static_cast<std::size_t>(next)];
    if (headingText) headingText->text = step.heading;
    if (tutorialText) tutorialText->text = step.tutText;
    ENGINE_INVOKE(EnableTutUI, kUiDelay);
}

void TutorialController::EnableTutUI() { SetActive(tutorialUI, true); }

void TutorialController::PlayCurrentNarration() {
    TutorialDataHolder* step = CurrentStep();
    if (step && step->narratorAudioClip) PlayNarration(step->narratorAudioClip);
}

void TutorialController::PlayNarration(std::shared_ptr<const engine::AudioClip> clipToPlay) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator(std::move(clipToPlay));
}

void TutorialController::TutorialCompleted() {
    // StartGame also calls this method, so the guard keeps the event, the stored flag and the
    // panel timer to one run.
    if (completed) return;
    completed = true;
    eventOnAllTutorialComplete.Invoke();
    engine::PlayerPrefs::SetInt(TQConstants::TUTORIAL_DONE_PREF, 1);
    engine::PlayerPrefs::Save();
    ENGINE_INVOKE(FinishTutorial, kFinishDelay);
}

void TutorialController::TutorialCompleteddELAYED(float delay) { ENGINE_INVOKE(TutorialCompleted, delay); }

void TutorialController::FinishTutorial() { SetActive(tutorialComplete, true); }

void TutorialController::StartGame() {
    if (leaving_) return;
    leaving_ = true;
    SetActive(tutorialComplete, false);
    ByteBrew::NewProgressionEvent(ProgressionType::Completed, "Tutorial", "1");
    SetActive(loadingScreen, true);
    // Does nothing if the tutorial had already ended; after a skip it stores the done flag before
    // the scene changes.
    TutorialCompleted();
    engine::SceneManager::LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
}

void TutorialController::StartGameDelayed(float waitBeforeGameStart) { ENGINE_INVOKE(StartGame, waitBeforeGameStart); }

void TutorialController::SkipTutorial() {
    Zorvanta* ads = Zorvanta::Instance();
    if (!ads || !ads->isRewardedVideoAvailable(Zorvanta::Placeholders::GamePlay, true)) {
        // Restarts the notice on a repeated tap: taps at 0 s and 0.4 s hide it at 0.9 s, where the
        // first run left alive would hide it at 0.5 s.
        StopCoroutine("ShowAdNotAvailable");
        StartCoroutine("ShowAdNotAvailable", ShowAdNotAvailable());
        return;
    }
    ads->showRewardedVideoAds(Zorvanta::Placeholders::GamePlay, "GamePlay",
                              [self = engine::Ref<TutorialController>(this)] {
                                  if (self) self->StartGame();
                              });
}

engine::Coroutine TutorialController::ShowAdNotAvailable() {
    SetActive(AdNotAvailable, true);
    co_await engine::WaitForSeconds(kNoticeSeconds);
    SetActive(AdNotAvailable, false);
}

// The button stays visible but takes no more presses, which keeps the car steps from scheduling a
// second completion by another tap.
void TutorialController::LockButton(const engine::Ref<engine::GameObject>& button) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::ui::Button>()) b->SetInteractable(false);
}

void TutorialController::GetInCarCalled() {
    CurrentIndexCompletedDelayed(3.5f);
    LockButton(getInCarBtn);
}

void TutorialController::GetOutCarCalled() {
    CurrentIndexCompletedDelayed(2.0f);
    LockButton(getoutCarBtn);
}

void TutorialController::ChangeMusicButtonClicked() {
    // The flag does here what LockButton does for the car buttons: only the first click schedules
    // a completion.
    if (musicChanged) return;
    CurrentIndexCompletedDelayed(3.0f);
    musicChanged = true;
}

float TutorialController::HandleInput(const std::string& axis) const { return engine::Input::GetAxis(axis); }
