// The intro phone-call quest of the side-quest manager: the call, its timeline and its steps.
#include <cmath>

#include "city/DriveVehicles.h"
#include "city/GetInOutVehicleManager.h"
#include "core/GamePlayManager.h"
#include "core/NewArrow.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "platform/hudmarker/HudMarkerTarget.h"
#include "quests/QuestObjects.h"
#include "quests/QuestsManager.h"
#include "services/ByteBrewRemoteConfigManager.h"
#include "services/InterstitialAdCycler.h"

namespace {

constexpr float kSlideSeconds = 1.25f;
// SlideCallOut moves the call panel here, 1353 units sideways in its anchored space, and switches
// it off only once it has arrived.
const engine::Vector2 kCallOutPosition{1353.0f, 0.0f};
// This and the next delays up to kStartQuestAt all count from the moment the call is accepted, not
// from one another.
constexpr float kFirstLineAt = 1.5f;
constexpr float kChangePosAt = 2.5f;
constexpr float kPlayerLineAt = 16.0f;
constexpr float kPlayerLineSeconds = 3.5f;
constexpr float kStartQuestAt = 18.7f;
constexpr float kCarStopSeconds = 0.7f;
constexpr float kCopLineSeconds = 17.25f;
constexpr float kKnockoutAt = 18.25f;
constexpr float kCashAt = 8.0f;
constexpr float kPaidLineSeconds = 8.5f;
constexpr float kFadeAt = 9.8f;
constexpr float kFadeInSeconds = 2.7f;
constexpr float kFadeOutSeconds = 3.8f;
constexpr float kNotifyWait = 2.4f;
constexpr float kHintSeconds = 3.5f;

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}

// Gives null both for an index outside the list and for an empty entry, so callers need one test
// and a scene with shorter lists skips that step.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void ShowMarkers(bool show) {
    if (QuestObjects* markers = QuestObjects::Instance.get()) {
        if (show) markers->EnableAllObjects();
        else markers->DisableAllObjects();
    }
}

}  // namespace

// The finite test comes first because NaN and infinity can't serve as a delay. For example -1
// gives 5 s, while 0 is accepted and lets the call ring without a wait.
float QuestsManager::CallTimeFrom(float remote) {
    if (std::isfinite(remote) && remote >= 0.0f) return remote;
    engine::Debug::LogWarning("[quests] QuestCallTime " + std::to_string(remote) + " is unusable; the call waits " +
                              std::to_string(kMissingCallTime) + " s");
    return kMissingCallTime;
}

// The saved flag picks one of two visits. Before the intro is done, the cops, mobile button,
// starting car and quest markers are hidden and the first ring is scheduled; afterwards they stay
// as the scene has them and only the button hint may run. CallerTime is set first because both the
// first ring and later repeats use it.
void QuestsManager::Start() {
    CallerTime = CallTimeFrom(ByteBrewRemoteConfigManager::questCallTime());
    if (engine::PlayerPrefs::GetInt(kIntroCompletedPref) != 0) {
        CallMobileNotify();
    } else {
        for (const auto& cop : otherCops) SetActive(cop, false);
        SetActive(mobileBtn, false);
        SetActive(startingCar, false);
        ShowMarkers(false);
        ENGINE_INVOKE(IntroQuestCall, CallerTime);
    }
    if (engine::GameObject* driver = vehicleDriverObject.get()) driveVehicles = driver->GetComponent<DriveVehicles>();
}

void QuestsManager::IntroQuestCall() {
    // Accepting also cancels the pending ring; this test covers a call that still gets through, so
    // the panel can't reappear during the timeline.
    if (introAccepted_) return;
    if (InterstitialAdCycler::IsAdPanelOpen) {
        // The ad panel covers the call: try again a call time later rather than drop the intro.
        ENGINE_INVOKE(IntroQuestCall, CallerTime);
        return;
    }
    ++rings_;
    SetActive(incomingCall, true);
    if (engine::AudioSource* ring = incomingCallRingtone.get()) ring->Play();
}

void QuestsManager::SlideCallOut() {
    engine::GameObject* call = incomingCall.get();
    if (!call) return;
    auto* rect = call->GetComponent<engine::ui::RectTransform>();
    if (!rect) {
        call->SetActive(false);
        return;
    }
    // The tween outlives this method, so the callback holds a reference and looks the panel up
    // again in case it was destroyed during the slide.
    engine::Ref<engine::GameObject> ref = call;
    engine::Tweens::AnchorPos(*rect, kCallOutPosition, kSlideSeconds).SetEase(engine::Ease::Linear).OnComplete([ref] {
        if (engine::GameObject* g = ref.get()) g->SetActive(false);
    });
}

// Rejecting only postpones the intro: with a CallerTime of 5 the phone rings again after 15 s, and
// this repeats for as long as the player rejects.
void QuestsManager::RejectCall() {
    if (engine::AudioSource* ring = incomingCallRingtone.get()) ring->Stop();
    SlideCallOut();
    ENGINE_INVOKE(IntroQuestCall, CallerTime + kRejectExtraSeconds);
}

void QuestsManager::BtnAcceptIntroQuest() {
    // A second tap during the slide would otherwise schedule the whole timeline again.
    if (introAccepted_) return;
    introAccepted_ = true;
    ENGINE_CANCEL_INVOKE(IntroQuestCall);
    GetInOutVehicleManager* hand = GetInOutVehicleManager::instance.get();
    // Vehicle controls visible on screen are taken to mean the player is in a car, so the exit is
    // requested now, ahead of ChangePos moving the player 2.5 s after acceptance.
    const engine::GameObject* carPanel = hand ? hand->m_inOutVehicleUI.vehicleControlsUI.get() : nullptr;
    if (carPanel && carPanel->activeInHierarchy())
        if (DriveVehicles* drive = driveVehicles.get()) drive->OpenDoorToExit();
    SetActive(caller, true);
    if (engine::AudioSource* ring = incomingCallRingtone.get()) ring->Stop();
    SlideCallOut();
    // The steps overlap on purpose of their numbers: the player's line starts at 16 s and its text
    // goes at 16 + 3.5 = 19.5 s, while StartIntroQuest already runs at 18.7 s. Changing one delay
    // does not shift the others.
    ENGINE_INVOKE(CallerFirstLine, kFirstLineAt);
    ENGINE_INVOKE(ChangePos, kChangePosAt);
    ENGINE_INVOKE(PlayerVoiceline, kPlayerLineAt);
    ENGINE_INVOKE(StartIntroQuest, kStartQuestAt);
}

// Subtitle and voice share an index but are looked up separately, so a missing one does not
// silence or hide the other.
void QuestsManager::PlayCaller(int index) {
    if (engine::GameObject* line = At(callerSubtitles, index)) line->SetActive(true);
    if (engine::AudioSource* voice = At(callerVoiceSources, index)) voice->Play();
}

void QuestsManager::CallerFirstLine() { PlayCaller(0); }

// Without a target position the player stays put, yet the environment cars are still switched off.
void QuestsManager::ChangePos() {
    GamePlayManager* gameplay = GamePlayManager::instance.get();
    if (!gameplay) return;
    engine::Transform* target = gameplay->PlayerNewPos.get();
    if (engine::Transform* p = gameplay->playerTransform.get(); p && target)
        p->SetPositionAndRotation(target->position(), target->rotation());
    SetActive(gameplay->EnvCars, false);
}

void QuestsManager::PlayerVoiceline() {
    // Only the caller's subtitle goes here; the voice source is left to end by itself, or to be
    // stopped by TurnOffCallerSubtitles.
    if (engine::GameObject* line = At(callerSubtitles, 0)) line->SetActive(false);
    if (engine::GameObject* text = At(playerVoiceTexts, 0)) text->SetActive(true);
    if (engine::AudioSource* voice = At(playerVoiceSources, 0)) voice->Play();
    ENGINE_INVOKE(TurnOffPlayerVoiceText, kPlayerLineSeconds);
}

void QuestsManager::TurnOffPlayerVoiceText() {
    for (const auto& text : playerVoiceTexts) SetActive(text, false);
}

// Brings back the car that Start hid and sets the first goal. From here progress depends on calls
// to IntroQuestCheckPoint rather than on the acceptance timeline.
void QuestsManager::StartIntroQuest() {
    SetActive(startingCar, true);
    AimPlayerArrow(startingCar.get());
    SetObjective(0, true);
    SetMarker(0, true);
    SetCheckpoint(3, true);
}

void QuestsManager::SetMarker(int index, bool on) {
    engine::GameObject* go = At(navigationIndicators, index);
    if (!go) return;
    if (auto* marker = go->GetComponent<platform::hudmarker::HudMarkerTarget>()) {
        // The object is activated even when the marker is being turned off, because in this branch
        // the component alone decides whether the marker shows.
        go->SetActive(true);
        marker->SetEnabled(on);
    } else {
        go->SetActive(on);
    }
}

void QuestsManager::SetCheckpoint(int index, bool on) {
    if (engine::GameObject* go = At(checkpoints, index)) go->SetActive(on);
}

// Also shows the arrow again after a step has hidden it. A null target still shows the arrow, but
// clears what it points at.
void QuestsManager::AimPlayerArrow(engine::GameObject* target) {
    engine::GameObject* arrow = playerNavigationArrow.get();
    if (!arrow) return;
    arrow->SetActive(true);
    if (auto* pointer = arrow->GetComponent<NewArrow>()) pointer->target = target ? &target->transform() : nullptr;
}

void QuestsManager::SetPlayerKinematic(bool kinematic) {
    engine::GameObject* p = player.get();
    if (auto* body = p ? p->GetComponent<engine::Rigidbody>() : nullptr) body->SetIsKinematic(kinematic);
}

void QuestsManager::TurnOffCallerSubtitles() {
    for (const auto& line : callerSubtitles) SetActive(line, false);
    for (const auto& voice : callerVoiceSources)
        if (engine::AudioSource* v = voice.get()) v->Stop();
}

// Swings the scale back and forth in half-second legs, so 12 loops last 6 s. The final size is
// then set outright, which lets the mobile button stay enlarged at 1.3 while the get-out button
// returns to 1.
void QuestsManager::Pulse(engine::GameObject* object, float scale, int loops, float endScale) {
    if (!object) return;
    engine::Ref<engine::GameObject> ref = object;
    engine::Tweens::Scale(object->transform(), scale, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(loops, engine::LoopType::Yoyo)
        .OnComplete([ref, endScale] {
            if (engine::GameObject* g = ref.get()) g->transform().SetLocalScale({endScale, endScale, endScale});
        });
}

// Moves the intro to the given step by switching off what the previous step showed and switching
// on the next goal. The step is neither stored nor compared with an earlier one, so the caller has
// to send the steps in order and once each; a repeat would replay its voice line.
void QuestsManager::IntroQuestCheckPoint(int step) {
    switch (step) {
    case 0:
        SetObjective(0, false);
        // Held kinematic the car stops where it is; its speed is dropped too, so it does not roll on after.
        if (engine::GameObject* car = startingCar.get())
            if (auto* body = car->GetComponent<engine::Rigidbody>()) {
                body->SetVelocity({0.0f, 0.0f, 0.0f});
                body->SetIsKinematic(true);
            }
        // The car is held for 0.7 s only; without this call it would stay kinematic and could not
        // be driven again.
        ENGINE_INVOKE(CarIsKinematicFalse, kCarStopSeconds);
        SetObjective(1, true);
        TurnOffCallerSubtitles();
        AimPlayerArrow(caller.get());
        Pulse(carGetOutButton.get(), 2.2f, 12, 1.0f);
        break;
    case 1:
        HideAllObjectives();
        // Controls and player body are frozen together for the cop scene, and KnockoutCheckpoint
        // releases both 18.25 s later. The caller's line is cleared at 17.25 s, one second before
        // control returns.
        SetActive(controlsCanvas, false);
        SetPlayerKinematic(true);
        SetActive(carNavigationArrow, false);
        SetActive(playerNavigationArrow, false);
        SetActive(introQuestCop, true);
        PlayCaller(1);
        ENGINE_INVOKE(TurnOffCallerSubtitles, kCopLineSeconds);
        ENGINE_INVOKE(KnockoutCheckpoint, kKnockoutAt);
        break;
    case 2:
        // Clears the knockout objective along with the others before objective 3 is shown; in the
        // opposite order the new one would be hidden too.
        HideAllObjectives();
        SetObjective(3, true);
        SetMarker(3, true);
        SetCheckpoint(1, false);
        SetCheckpoint(2, true);
        break;
    case 3:
        AimPlayerArrow(caller.get());
        TurnOffCallerSubtitles();
        break;
    case 4:
        // Unlike step 1, nothing releases the player afterwards: controls stay off until the scene
        // reloads. Counted from here, cash sounds at 8 s, the subtitle goes at 8.5 s, the fade
        // starts at 9.8 s and is full at 12.5 s, when the reload begins.
        SetActive(playerNavigationArrow, false);
        SetActive(controlsCanvas, false);
        SetPlayerKinematic(true);
        PlayCaller(2);
        ENGINE_INVOKE(PlayCashSound, kCashAt);
        ENGINE_INVOKE(TurnOffCallerSubtitles, kPaidLineSeconds);
        ENGINE_INVOKE(ScreenFadeInFadeOut, kFadeAt);
        SetActive(carNavigationArrow, false);
        // Restores the side-quest markers that Start switched off for the intro.
        ShowMarkers(true);
        SetObjective(3, false);
        break;
    default:
        engine::Debug::LogWarning("[quests] intro step " + std::to_string(step) + " does not exist");
        break;
    }
}

void QuestsManager::CarIsKinematicFalse() {
    if (engine::GameObject* car = startingCar.get())
        if (auto* body = car->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
}

// Ends the freeze of step 1 and makes the cop the goal. AimPlayerArrow also brings back the arrow
// which that step had hidden.
void QuestsManager::KnockoutCheckpoint() {
    SetActive(controlsCanvas, true);
    SetPlayerKinematic(false);
    SetObjective(1, false);
    SetObjective(2, true);
    AimPlayerArrow(introQuestCop.get());
    SetMarker(1, false);
    SetMarker(2, true);
    SetCheckpoint(0, false);
}

void QuestsManager::PlayCashSound() {
    if (engine::AudioSource* cash = cashSound.get()) cash->Play();
}

void QuestsManager::ScreenFadeInFadeOut() {
    engine::GameObject* image = fadeInFadeOutImage.get();
    // The flag is saved before the load starts, because the reloaded scene's Start reads it and
    // would ring the intro again if it were still 0.
    auto finish = [] {
        engine::PlayerPrefs::SetInt(kIntroCompletedPref, 1);
        engine::PlayerPrefs::Save();
        engine::SceneManager::LoadSceneAsync(engine::SceneManager::GetActiveScene().buildIndex());
    };
    auto* graphic = image ? image->GetComponent<engine::ui::Graphic>() : nullptr;
    // With no image to fade, the intro is still completed and the scene reloaded at once, so a
    // missing graphic can't trap the player with controls off.
    if (!graphic) {
        finish();
        return;
    }
    image->SetActive(true);
    engine::Ref<engine::ui::Graphic> ref = graphic;
    engine::Tweens::Fade(*graphic, 1.0f, kFadeInSeconds).OnComplete([ref, finish] {
        if (engine::ui::Graphic* g = ref.get()) {
            engine::Ref<engine::GameObject> go = &g->gameObject();
            // The load is asynchronous, so the fade back may begin while the old scene is still
            // up. Finishing does not wait for it, nor depend on the image still existing.
            engine::Tweens::Fade(*g, 0.0f, kFadeOutSeconds).OnComplete([go] {
                if (engine::GameObject* o = go.get()) o->SetActive(false);
            });
        }
        finish();
    });
}

void QuestsManager::CallMobileNotify() { StartCoroutine("MobileNotify", MobileNotify()); }

engine::Coroutine QuestsManager::MobileNotify() {
    co_await engine::WaitForSeconds(kNotifyWait);
    engine::GameObject* button = mobileBtn.get();
    // Looked up after the wait, since the button may have gone meanwhile. Leaving here does not
    // set the flag, so the hint stays due for a later visit.
    if (!button || engine::PlayerPrefs::GetInt(kMobileTutorialPref) != 0) co_return;
    Pulse(button, 1.65f, 10, 1.3f);
    engine::Transform* parent = button->transform().parent();
    // The hint is found by position: it must be the last child of the button's parent, and adding
    // a sibling after it would make that one flash instead.
    engine::Ref<engine::GameObject> hint =
        parent && parent->childCount() > 0 ? &parent->GetChild(parent->childCount() - 1)->gameObject() : nullptr;
    SetActive(hint, true);
    // Marked as shown before the 3.5 s wait, so leaving the scene during the hint does not bring
    // it back next time.
    engine::PlayerPrefs::SetInt(kMobileTutorialPref, 1);
    co_await engine::WaitForSeconds(kHintSeconds);
    SetActive(hint, false);
}
