/*
 * Stateless helpers shared by the scenes: pointer and fade checks, transform placement, game mode
 * queries, device checks and one-time flags. The flags live in the preferences and go through
 * FlagSet and SetFlag. Mode queries read the persistent GlobalGameManager through Global and fall
 * back to a default when none is running.
 */
#include "core/HelperFunctionsTQ.h"

#include <string>
#include <vector>

#include "core/GlobalGameManager.h"
#include "core/SoundManager.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/device/SystemInfo.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* kWeaponEquipQuestComplete = "IsWeaponEquipQuestComplete";
constexpr const char* kQuestMapTutorialComplete = "IsQuestMapTutorialComplete";
constexpr const char* kPurchasePopupShown = "IsPurchasePopupShown";
constexpr const char* kAdShownOnIntroScene = "AdShownOnIntroScene";
constexpr const char* kCanShowAdOnGameplayStart = "CanShowAdOnGameplayStart";

// Both limits are inclusive, so a device with exactly 2048 MB counts as low-end.
constexpr int kLowEndMemoryMB = 2048;
constexpr float kLowBatteryLevel = 0.3f;

// Only a stored 1 counts as set; a missing key reads as 0.
bool FlagSet(const char* key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

// Saved at once, so the flag does not depend on a later save.
void SetFlag(const char* key) {
    engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::Save();
}

// Null tells the caller to answer with its own default. `query` names that caller in the error,
// which is logged on every such call.
const GlobalGameManager* Global(const char* query) {
    const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    if (!global)
        engine::Debug::LogError(std::string("[core] HelperFunctionsTQ.") + query +
                                ": no GlobalGameManager is running (it belongs in the first scene); "
                                "answering a new manager's value");
    return global;
}

}  // namespace

// Any hit of the UI raycast counts, whether or not the element reacts to clicks. Without an event
// system the answer is false.
bool HelperFunctionsTQ::IsPointerOverUIObject() {
    const engine::ui::EventSystem* system = engine::ui::EventSystem::current();
    if (!system) return false;
    engine::ui::PointerEventData pointer;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    pointer.position = engine::Vector2(mouse.x, mouse.y);
    std::vector<engine::ui::RaycastResult> results;
    system->RaycastAll(pointer, results);
    return !results.empty();
}

// The size is set through the current anchors, so `rt` keeps its own anchors and only its
// position, scale, size and pivot change.
void HelperFunctionsTQ::MatchOther(engine::ui::RectTransform& rt, const engine::ui::RectTransform& other) {
    const engine::Vector2 pivot = other.pivot();
    rt.SetPosition(other.position());
    rt.SetLocalScale(other.localScale());
    rt.SetSizeWithCurrentAnchors(engine::ui::RectAxis::Horizontal, other.rect().width);
    rt.SetSizeWithCurrentAnchors(engine::ui::RectAxis::Vertical, other.rect().height);
    rt.SetPivot(pivot);
}

// Asks for the state in the hierarchy, so a fade image under an inactive parent counts as
// inactive.
bool HelperFunctionsTQ::IsFadeImageActive() {
    const UIManager* ui = UIManager::instance.get();
    if (!ui) return false;
    const engine::GameObject* fade = ui->fadeImage.get();
    return fade && fade->activeInHierarchy();
}

// Looks at the active scene only; a gameplay scene loaded beside another active one does not
// count.
bool HelperFunctionsTQ::IsGamplaySceneLoaded() {
    return engine::SceneManager::GetActiveScene().name() == TQConstants::GAMEPLAY_SCENE_NAME;
}

void HelperFunctionsTQ::SetPositionRotation(engine::Transform& transformToBeChanged,
                                            engine::Transform& targetTransform, bool setParentAndReset) {
    if (setParentAndReset) {
        // The parent must be set first, because the zeros below are relative to it. The object
        // then sits on the target and follows it.
        transformToBeChanged.SetParent(&targetTransform);
        transformToBeChanged.SetLocalPosition(engine::Vector3::zero);
        transformToBeChanged.SetLocalEulerAngles(engine::Vector3::zero);
        return;
    }
    // Without parenting this is a one-time copy. A target with a local yaw of 90 under a parent
    // turned by 30 gives a world yaw of 90, not 120.
    transformToBeChanged.SetPosition(targetTransform.position());
    // The target's local angles, on purpose: scene set-ups rely on it.
    transformToBeChanged.SetRotation(engine::Quaternion::Euler(targetTransform.localEulerAngles()));
}

bool HelperFunctionsTQ::isCareerMode() { return GetCurrentMode() == CurrentMode::CAREER; }

CurrentMode HelperFunctionsTQ::GetCurrentMode() {
    const GlobalGameManager* global = Global("GetCurrentMode");
    return global ? global->currentGameMode : CurrentMode::CAREER;
}

// The fallback comes from a fresh record, so it stays in step with the default declared in
// JsonGameData.
bool HelperFunctionsTQ::LoadSecretModeAfterCareerMode() {
    const GlobalGameManager* global = Global("LoadSecretModeAfterCareerMode");
    return global ? global->m_JsonData.loadSecretModeAfterCareerMode : JsonGameData{}.loadSecretModeAfterCareerMode;
}

// Either little memory or a low battery is enough, so the answer can change while the game runs.
// With 4096 MB, a battery at 0.25 gives true and 0.5 gives false.
bool HelperFunctionsTQ::isLowEndDevice() {
    if (engine::SystemInfo::systemMemorySize() <= kLowEndMemoryMB) return true;
    const float battery = engine::SystemInfo::batteryLevel();
    // A negative level means that no reading is available and must not pass for an empty battery.
    return battery >= 0.0f && battery <= kLowBatteryLevel;
}

bool HelperFunctionsTQ::IsWeaponEquipQuestComplete() { return FlagSet(kWeaponEquipQuestComplete); }
void HelperFunctionsTQ::SetWeaponEquipQuestComplete() { SetFlag(kWeaponEquipQuestComplete); }
bool HelperFunctionsTQ::IsQuestMapTutorialComplete() { return FlagSet(kQuestMapTutorialComplete); }
void HelperFunctionsTQ::SetQuestMapTutorialComplete() { SetFlag(kQuestMapTutorialComplete); }
bool HelperFunctionsTQ::isPurchasePopupShown() { return FlagSet(kPurchasePopupShown); }
void HelperFunctionsTQ::SetPurchasePopupShown() { SetFlag(kPurchasePopupShown); }

// Moves the object onto its parent's origin, or the world's when it has no parent; the scale is
// kept.
void HelperFunctionsTQ::ResetLocationPosition(engine::GameObject& objectToReset) {
    objectToReset.transform().SetLocalPosition(engine::Vector3::zero);
    objectToReset.transform().SetLocalEulerAngles(engine::Vector3::zero);
}

bool HelperFunctionsTQ::AdShownOnIntroScene() { return FlagSet(kAdShownOnIntroScene); }
bool HelperFunctionsTQ::CanShowAdOnGameplayStart() { return FlagSet(kCanShowAdOnGameplayStart); }
void HelperFunctionsTQ::SetCanShowAdOnGameplayStart() { SetFlag(kCanShowAdOnGameplayStart); }

// Returns the first "SFX" group of the car radio mixer, or null without a sound manager, a mixer
// or a match, so callers must check.
std::shared_ptr<engine::AudioMixerGroup> HelperFunctionsTQ::GetAudioMixerByName(std::string_view /*mixerName*/) {
    const SoundManager* sound = SoundManager::Instance();
    if (!sound || !sound->carRadioMixer) return nullptr;
    const auto groups = sound->carRadioMixer->FindMatchingGroups("SFX");
    return groups.empty() ? nullptr : groups.front();
}

// Reads the quest mode, which is kept apart from the game mode that isCareerMode checks; the two
// can differ.
bool HelperFunctionsTQ::IsCareerModeQuestSelected() {
    const GlobalGameManager* global = Global("IsCareerModeQuestSelected");
    return (global ? global->currentQuestMode : SelectedQuestMode::CAREER) == SelectedQuestMode::CAREER;
}
