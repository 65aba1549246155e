/*
 * Follows the secret-mode count while enabled, opens the hand-off panel at its end, and loads the
 * zombie scene when asked. TimeManager supplies both the count and the quest state, and it holds
 * the mode to return to across the scene change.
 */
#include "sidegame/StartSecretModeOnTimerComplete.h"

#include "core/GlobalGameManager.h"
#include "core/TQConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "services/Zorvanta.h"
#include "sidegame/TimeManager.h"

void StartSecretModeOnTimerComplete::OnEnable() {
    timeSub_ = TimeManager::calculatingTimeEvent.Subscribe(
        [this](const TimeClass& t, bool calculating) { UpdateText(t, calculating); });
}

void StartSecretModeOnTimerComplete::OnDisable() { timeSub_ = {}; }

void StartSecretModeOnTimerComplete::UpdateText(const TimeClass&, bool isCalculatingTime) {
    // The event comes with true on each counting frame; just the one false at the end of a count
    // gets past this line.
    if (isCalculatingTime) return;
    const TimeManager* timer = TimeManager::instance.get();
    if (timer && timer->isQuestInProgress) return;
    if (takingToSecretModePanel) takingToSecretModePanel->SetActive(true);
}

void StartSecretModeOnTimerComplete::LoadSeretMode() {
    if (loadingScreen) loadingScreen->SetActive(true);
    if (Zorvanta* ads = Zorvanta::Instance())
        ads->showBigBanner(Zorvanta::Placeholders::Menu, "Menu", platform::admob::AdPosition::TopRight,
                           platform::max::BannerPosition::TopRight);
    const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    // Kept on the TimeManager because it survives the scene load; TakingToGameplay reads it on the
    // way back.
    if (TimeManager::instance && global) TimeManager::instance->previousMode = global->currentGameMode;
    engine::Debug::Log("[sidegame] loading the zombie mode");
    engine::SceneManager::LoadScene(TQConstants::ZOMBIE_MODE_SCENE_NAME);
    // TimeManager::QuestComplete starts no further count once this is set.
    engine::PlayerPrefs::SetInt(TQConstants::zombieModePlayed, 1);
    engine::PlayerPrefs::Save();
}
