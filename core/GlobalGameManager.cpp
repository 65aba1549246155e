/*
 * Keeps career progress, the tutorial flag and the coin balance in the preferences, while the
 * selected level and equipped weapon id live in fields. Progress and balance are read back from
 * the preferences on each query, so there is no cached copy to keep in step.
 */
#include "core/GlobalGameManager.h"

#include <utility>

#include "core/HudPanelHandler.h"
#include "core/PermenentUIPanelHandler.h"
#include "core/TQConstants.h"
#include "engine/storage/PlayerPrefs.h"
#include "hero/Weapon.h"

using engine::PlayerPrefs;

void GlobalGameManager::Awake() {
    std::vector<std::string> frames;
    frames.reserve(4);
    analyticsScreenFlowReporting = std::stack<std::string, std::vector<std::string>>(std::move(frames));
    if (!getIfTutorialDone()) isTutorialLevel = true;
    isFirstOpen = true;
}

// With a coins display the amount is handed to it and nothing is stored here. Without one, a
// balance of 50 and an addition of -20 store 30.
void GlobalGameManager::addToCoins(int addition, bool playCoinCounter) {
    const PermenentUIPanelHandler* panel = PermenentUIPanelHandler::Instance.get();
    if (HudPanelHandler* hud = panel ? panel->hud.get() : nullptr) {
        hud->refreshView(addition, playCoinCounter);
        return;
    }
    StoreCoins(getCurrentCoins() + addition);
}

void GlobalGameManager::StoreCoins(int balance) {
    PlayerPrefs::SetInt(TQConstants::COINS_PREF, balance);
    PlayerPrefs::Save();
}

int GlobalGameManager::getCurrentCoins() const { return PlayerPrefs::GetInt(TQConstants::COINS_PREF, 0); }

void GlobalGameManager::SetEquippedWeapon(const QRV::Weapon& weapon) { currentEquippedWeaponID = weapon.weaponIdShop; }

// The selection and the unlocked count move separately. With 5 levels, selected 1 and unlocked 2
// become 2 and 3; selected 1 and unlocked 4 move only the selection, since 4 is the cap.
void GlobalGameManager::LevelComplete() {
    if (selectedLevelIndex >= totalCareerModeLevels - 1) return;
    ++selectedLevelIndex;
    const int unlocked = PlayerPrefs::GetInt(kTotalUnlockedLevelsPref, 0);
    if (unlocked >= totalCareerModeLevels - 1) return;
    PlayerPrefs::SetInt(kCurrentLevelPref, PlayerPrefs::GetInt(kCurrentLevelPref, 0) + 1);
    PlayerPrefs::SetInt(kTotalUnlockedLevelsPref, unlocked + 1);
    PlayerPrefs::Save();
}

// With 5 levels this holds at a stored count of 4, the highest LevelComplete writes.
bool GlobalGameManager::isCareerModeComplete() const {
    return totalCareerModeLevels == PlayerPrefs::GetInt(kTotalUnlockedLevelsPref, 0) + 1;
}

bool GlobalGameManager::isLastLevelSelected() const { return totalCareerModeLevels == selectedLevelIndex + 1; }

// The key's presence decides, so any stored value counts as done.
bool GlobalGameManager::getIfTutorialDone() const { return PlayerPrefs::HasKey(kTutorialPref); }

void GlobalGameManager::tutorialCompleted() {
    PlayerPrefs::SetInt(kTutorialPref, 1);
    isTutorialLevel = false;
    PlayerPrefs::Save();
}

void GlobalGameManager::SetJsonData(const std::string& json) {
    if (auto data = JsonGameData::FromJson(json)) m_JsonData = std::move(*data);
}
