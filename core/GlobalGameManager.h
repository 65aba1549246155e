#pragma once
// The persistent game state carried across scene loads: the modes, the selected career level, the equipped
// weapon's shop id, feature and test switches and the tuning record. The first manager enabled registers as
// `Singleton<GlobalGameManager>::Instance()` and survives scene loads; later copies destroy themselves.
//
// It owns the career progression in the preferences ("CurrentLevel", "TotalUnlockedLevels", "Tutorial") and
// is where coins are credited. The balance lives in the preference "CurrentCoins".
#include <stack>
#include <string>
#include <vector>

#include "core/GameModes.h"
#include "core/JsonGameData.h"
#include "core/Singleton.h"

namespace QRV {
class Weapon;
}

class GlobalGameManager : public Singleton<GlobalGameManager> {
public:
    static constexpr const char* kCurrentLevelPref = "CurrentLevel";
    static constexpr const char* kTotalUnlockedLevelsPref = "TotalUnlockedLevels";
    static constexpr const char* kTutorialPref = "Tutorial";

    bool checkLowEndDevice = false;
    bool canShowAdOnGpStart = false;
    bool disableZombieMode = false;
    bool skipTutorial = true;
    bool testing = true;
    bool testWeaponEquipComplete = true;
    bool testQuestStartTutorialComplete = true;
    CurrentMode currentGameMode = CurrentMode::CAREER;
    SelectedQuestMode currentQuestMode = SelectedQuestMode::CAREER;
    JsonGameData m_JsonData;
    bool areLocationsFar = false;
    bool dontGetBackInCar = false;
    DifficultyLevel difficultyLevel = DifficultyLevel::easy;
    std::string selectedLevel = "0-0";
    int maxScore = 0;
    int numberOfAi = 0;
    int selectedLevelIndex = 0;
    int totalCareerModeLevels = 5;
    bool isTutorialLevel = false;
    bool uiOpenGaragePanelAutoMatically = false;
    // Created when the manager wakes.
    std::stack<std::string, std::vector<std::string>> analyticsScreenFlowReporting;
    bool isFirstOpen = false;
    std::string currentEquippedWeaponID;

    void Awake() override;

    // Through the permanent UI panel's coins display when there is one; otherwise straight into the stored
    // balance (saved at once), so a credit is never lost. `addition` may be negative.
    void addToCoins(int addition, bool playCoinCounter);
    int getCurrentCoins() const;
    // The one write of the coin balance: stores it and saves at once, so no credit is lost.
    static void StoreCoins(int balance);
    void SetEquippedWeapon(const QRV::Weapon& weapon);
    // Advances the selected career level and, while levels remain locked, unlocks one more (whichever level
    // was completed). Nothing happens on the last level.
    void LevelComplete();
    bool isCareerModeComplete() const;
    bool isLastLevelSelected() const;
    CurrentMode GetCurrentMode() const { return currentGameMode; }
    bool getIfTutorialDone() const;
    void tutorialCompleted();
    float GetRobotSpeedMultiplier() const { return m_JsonData.robotSpeedMultiplier; }
    // Replaces the tuning record with one read from `json` (absent or ill-typed keys take a new record's
    // defaults); text that is not a JSON object is logged and the record stays as it was.
    void SetJsonData(const std::string& json);

    void OnApplicationQuitCallback() override {}
    void OnEnableCallback() override {}
};
