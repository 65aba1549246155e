#pragma once
// The side game's progress, kept apart from the main game's: which of the four sub-modes are open (0 downtown,
// 1 airport, 2 zombie, 3 special), how many levels of each, the owned guns with their upgrade tiers and the
// selected gun, in one binary save file (SniperConstants::dataFilepath); its coin balance and a few flags live
// in the preferences under the module's own keys. A persistent singleton: the first one that wakes is kept and
// reads the file once; later copies remove themselves.
//
// Choices recorded here:
// - Every write replaces the file atomically, one write per change (a save routine that writes at once, then
//   waits one frame); writes are never merged.
// - A file that is short, damaged, of another kind or over 1 MiB is set aside as "<path>.bad" with a log line,
//   and a new record is made and saved as for a missing file, so no operation ever runs without a record; the
//   coin balance, kept in the preferences, is not reset then (a first launch sets it to 0).
// - After a read, open counts outside 1 to the sub-mode's total and a selected gun outside the gun list are
//   clamped with a log line (the gun to 0).
#include <memory>
#include <string>

#include "core/SingletonBase.h"
#include "engine/core/Coroutine.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "sidegame/GameSaveData.h"
#include "sidegame/GameStaticDataContainer.h"

class DataManager : public SingletonBase<DataManager> {
public:
    static constexpr int kUnlockAllGunCount = 7;

    GameSaveData dataContainer;
    int currentLevelSelected = 0;
    int selectedMode = 0;
    bool showLevelSelection = false;
    GameStaticDataContainer allStaticData;
    int totalLevel = 20;
    int totalLevelsAirport = 7;
    int totalLevelsZombie = 5;
    int totalLevelsSpecial = 5;
    bool newModeUnlocked = false;
    engine::Action<> UnlockAllLevelsEvent;
    engine::Action<> UnlockedGunEvent;

    void Awake() override;
    void Start() override;

    int GetTotalLevelsUnlocked() const;
    int GetTotalLevelDownTownUnlocked() const { return dataContainer.totalLevelsUnlocked; }
    int GetTotalLevelsAirportUnlocked() const { return dataContainer.totalLevelsUnlockedAirport; }
    bool DoAllLevelsUnlocked() const;
    void NextLevelUnlock();
    void UnlockMode(int i);
    bool CheckModeLocked(int i);
    void UnlockSpecialMode();
    void UnlockAllLevel();
    void UnlockAllLevels();
    void UnlockAllMode();
    void UnlockEveryThing();
    void UnlockAllGuns();
    void UnlockGunWithIndex(int index);
    bool CheckGunLocked(int i) const;
    static std::string GetGunConcatinate(int i);
    int GetGunsUpdate(int gun, const std::string& updateName) const;
    void UpdateGunsDataModelUpdate(int gun, const std::string& updateName, int value);
    int SelectedGun() const { return dataContainer.selectedGun; }
    void SetSelectedGun(int gun);
    static void IncreaseCoins(int value);
    static bool IsAutoFire();
    static void UpdatAutoFire(int value);
    void SaveGameFile();

    // The open level count of sub-mode 0 to 3 and that sub-mode's level total; null/0 outside.
    int* OpenCount(int subMode);
    int LevelTotal(int subMode) const;
    // How many times the file was written in this run (tests count writes).
    int writeCount() const { return writes_; }

private:
    void LoadOrCreate();
    void Create(bool resetCoins);
    void PopulateIntialData(bool resetCoins);
    void ClampLoaded();
    bool WriteFile();
    engine::Coroutine SaveRoutine();
    engine::Coroutine AddGun(int gun);

    int writes_ = 0;
    std::unique_ptr<engine::DumpSection> dump_;
};
