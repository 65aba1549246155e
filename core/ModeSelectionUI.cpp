/*
 * Handles the choice and start of a game mode. Each time the panel is enabled, it works out
 * whether zombie mode is open, repairs the stored mode if needed and applies it through
 * OnModeButtonClick, the same path a button press takes. StartGame then shows the loading screen
 * and schedules StartGameHandler, which acts on selectedMode.
 */
#include "core/ModeSelectionUI.h"

#include <string>

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/MainMenuUIHandler.h"
#include "core/PermenentUIPanelHandler.h"
#include "core/TQConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/analytics/ByteBrew.h"
#include "services/Zorvanta.h"

using engine::PlayerPrefs;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
void ShowLoading() {
    if (PermenentUIPanelHandler* p = PermenentUIPanelHandler::Instance.get()) p->ShowLoading(true);
}
}  // namespace

void ModeSelectionUI::Awake() {
    const GlobalGameManager* global = GlobalGameManager::Instance();
    // The size test comes first because the scene may fill fewer than three buttons; kZombie is
    // index 2.
    if (global && global->disableZombieMode && modes.size() > kZombie && modes[kZombie])
        modes[kZombie]->gameObject().SetActive(false);
}

void ModeSelectionUI::Start() {
    if (HelperFunctionsTQ::LoadSecretModeAfterCareerMode()) {
        SetActive(zombieModeLock, false);
        SetActive(zombieModeLockAfterCM, true);
    }
}

// The checks run in order of priority. The disable flag wins even if the mode was played before;
// next, the tuning flag makes career completion the only condition; otherwise the played flag
// decides. Without a global manager only the played flag counts.
bool ModeSelectionUI::ZombieAvailable() const {
    const GlobalGameManager* global = GlobalGameManager::Instance();
    if (!global) return PlayerPrefs::GetInt(TQConstants::zombieModePlayed, 0) == 1;
    if (global->disableZombieMode) return false;
    if (global->m_JsonData.loadSecretModeAfterCareerMode) return global->isCareerModeComplete();
    return PlayerPrefs::GetInt(TQConstants::zombieModePlayed, 0) == 1;
}

void ModeSelectionUI::OnEnable() {
    // Worked out again on every showing, as the career or the played flag may have changed since
    // the last one.
    zombieUnlocked_ = ZombieAvailable();
    if (zombieUnlocked_) {
        SetActive(zombieModeLock, false);
        SetActive(zombieModeLockAfterCM, false);
    }
    if (modes.size() > kZombie && modes[kZombie]) modes[kZombie]->SetInteractable(zombieUnlocked_);

    int stored = PlayerPrefs::GetInt(kSelectedModePref, kFreePlay);
    if (stored < kFreePlay || stored > kZombie) {
        engine::Debug::LogWarning("[menu] stored mode " + std::to_string(stored) + " is not a mode; free play selected");
        stored = kFreePlay;
    } else if (stored == kZombie && !zombieUnlocked_) {
        // A zombie mode stored before it was locked or switched off would start a mode the player cannot pick.
        stored = kFreePlay;
    }
    // Going through the click path rewrites the stored value and brings the global mode and button
    // images into line with it.
    OnModeButtonClick(stored);
}

// Checks only the range, not the zombie lock: the locked button is kept from being pressed by
// OnEnable, so other callers must check zombieUnlocked first.
void ModeSelectionUI::OnModeButtonClick(int val) {
    if (val < kFreePlay || val > kZombie) {
        engine::Debug::LogWarning("[menu] mode " + std::to_string(val) + " is not a mode; ignored");
        return;
    }
    selectedMode = val;
    PlayerPrefs::SetInt(kSelectedModePref, val);
    PlayerPrefs::Save();
    // The global manager gets just two modes here: 0 becomes OPENWORLD, while both 1 and 2 become
    // CAREER. Code that must tell zombie from career needs the stored mode.
    if (GlobalGameManager* global = GlobalGameManager::Instance())
        global->currentGameMode = val == kFreePlay ? CurrentMode::OPENWORLD : CurrentMode::CAREER;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        if (!modes[i]) continue;
        if (auto* image = modes[i]->gameObject().GetComponent<engine::ui::Image>())
            image->sprite = static_cast<int>(i) == val ? slected : normal;
    }
}

// Only prepares the start. The mode is read when the delay of kStartDelay ends, so a selection
// made in between still counts.
void ModeSelectionUI::StartGame() {
    if (Zorvanta* ads = Zorvanta::Instance()) ads->ShowInterestitial(Zorvanta::Placeholders::Menu, "Menu");
    platform::bytebrew::ByteBrew::NewCustomEvent("FreeStyleModePressed");
    ShowLoading();
    ENGINE_INVOKE(StartGameHandler, kStartDelay);
}

void ModeSelectionUI::StartGameHandler() {
    if (Zorvanta* ads = Zorvanta::Instance()) ads->ShowInterestitial(Zorvanta::Placeholders::Menu, "Menu");
    switch (selectedMode) {
    case kFreePlay:
        ShowLoading();
        // Set before the load so that the flag is already in place when the gameplay scene starts.
        if (GlobalGameManager* global = GlobalGameManager::Instance()) global->canShowAdOnGpStart = true;
        engine::SceneManager::LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
        break;
    case kCareer:
        // Career loads no scene here, because the player still has to pick a level.
        if (MainMenuUIHandler* menu = MainMenuUIHandler::instance.get()) menu->openPanel(PanelType::LevelSelection);
        break;
    case kZombie:
        ShowLoading();
        if (Zorvanta* ads = Zorvanta::Instance())
            ads->showBigBanner(Zorvanta::Placeholders::Menu, "Menu", platform::admob::AdPosition::TopRight,
                               platform::max::BannerPosition::TopRight);
        engine::SceneManager::LoadScene(TQConstants::ZOMBIE_MODE_SCENE_NAME);
        break;
    default:
        break;
    }
}
