/*
 * Keeps the side game's progress in dataContainer and stores it in a save file, with coins and
 * flags in the preferences. Awake loads the static gun list, then reads the record or creates a
 * new one; the level and gun unlocks change that record in memory and write it out through
 * WriteFile. OpenCount and LevelTotal map a sub-mode to its counter and its limit, so the methods
 * that work on selectedMode share one set of rules. Listeners learn of unlocked levels and guns
 * through the two events, which are raised after the write when there is one.
 */
#include "sidegame/DataManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "sidegame/SniperConstants.h"

namespace {

using engine::PlayerPrefs;

std::string ModeKey(int i) { return SniperConstants::modes + std::to_string(i); }

void Log(const std::string& text) { engine::Debug::Log("[sidegame] " + text); }
void Warn(const std::string& text) { engine::Debug::LogWarning("[sidegame] " + text); }

}  // namespace

void DataManager::Awake() {
    SingletonBase<DataManager>::Awake();
    if (instance.get() != this) return;  // a later copy; it is on its way out
    // Must come before LoadOrCreate: ClampLoaded checks the saved gun against this gun list.
    allStaticData = GameStaticDataContainer::Load();
    LoadOrCreate();
    dump_ = std::make_unique<engine::DumpSection>("sniperSave", [this] {
        nlohmann::json guns = nlohmann::json::object();
        for (const auto& [key, gun] : dataContainer.gunsModels) guns[key] = gun.update;
        return nlohmann::json{{"gunsModels", guns},
                              {"modes", dataContainer.modes},
                              {"selectedGun", dataContainer.selectedGun},
                              {"totalLevelsUnlocked", dataContainer.totalLevelsUnlocked},
                              {"totalLevelsUnlockedAirport", dataContainer.totalLevelsUnlockedAirport},
                              {"totalLevelsUnlockedZombieMode", dataContainer.totalLevelsUnlockedZombieMode},
                              {"totalLevelsUnlockedSpecialMode", dataContainer.totalLevelsUnlockedSpecialMode},
                              {"path", SniperConstants::dataFilepath()},
                              {"writes", writes_}};
    });
}

void DataManager::Start() {
    if (instance.get() != this) return;
    PlayerPrefs::SetInt(GetGunConcatinate(0), 1);
    PlayerPrefs::SetInt(std::string(SniperConstants::level) + "0", 1);
    // The first gun and level are marked on each start, but these two settings are seeded only
    // when absent, so a player's own choice survives.
    if (!PlayerPrefs::HasKey(SniperConstants::gunSelected)) PlayerPrefs::SetInt(SniperConstants::gunSelected, 0);
    if (!PlayerPrefs::HasKey(SniperConstants::autoFire)) PlayerPrefs::SetInt(SniperConstants::autoFire, 1);
}

// --- the file ---

void DataManager::LoadOrCreate() {
    const std::string& path = SniperConstants::dataFilepath();
    if (!engine::File::Exists(path)) {
        Create(true);
        return;
    }
    auto bytes = engine::File::ReadAllBytes(path);
    // This preset text is what the log shows when the read itself fails, since FromBytes does not
    // run then.
    std::string error = "the file cannot be read";
    std::optional<GameSaveData> loaded;
    if (bytes) loaded = GameSaveData::FromBytes(*bytes, &error);
    if (loaded) {
        dataContainer = std::move(*loaded);
        ClampLoaded();
        return;
    }
    const std::string aside = path + ".bad";
    std::error_code failure;
    // The error_code overload reports failure instead of throwing, so a new record is made even
    // when the damaged file cannot be moved.
    std::filesystem::rename(path, aside, failure);  // replaces an older ".bad"
    const bool moved = !failure;
    engine::Debug::LogError("[sidegame] save file " + path + " is not usable (" + error + "); " +
                            (moved ? "set aside as " + aside : std::string("it could not be set aside")) +
                            "; starting a new record");
    Create(false);  // the coins live in the preferences, which the damaged file did not touch
}

void DataManager::Create(bool resetCoins) {
    PopulateIntialData(resetCoins);
    SaveGameFile();
}

// A fresh record owns gun 0 and has sub-mode 0 open. It is changed in memory only; Create writes
// it.
void DataManager::PopulateIntialData(bool resetCoins) {
    dataContainer = GameSaveData{};
    dataContainer.modes.push_back(ModeKey(0));
    dataContainer.gunsModels.emplace(GetGunConcatinate(0), GunsModelData{});
    if (resetCoins) PlayerPrefs::SetInt(SniperConstants::coins, 0);
}

void DataManager::ClampLoaded() {
    for (int mode = 0; mode < GameStaticDataContainer::kSubModes; ++mode) {
        int* count = OpenCount(mode);
        // With a total of 20, a stored 25 becomes 20 and a stored 0 becomes 1. Each total must be
        // at least 1, because std::clamp needs its lower bound not to exceed the upper one.
        const int clamped = std::clamp(*count, 1, LevelTotal(mode));
        if (clamped != *count) {
            Warn("save file: " + std::to_string(*count) + " open levels in sub-mode " + std::to_string(mode) +
                 "; using " + std::to_string(clamped));
            *count = clamped;
        }
    }
    const int guns = static_cast<int>(allStaticData.gunData.size());
    const int gun = dataContainer.selectedGun;
    // With an empty gun list there is nothing to compare against, so only a negative index is
    // reset and a saved choice is kept.
    if (gun < 0 || (guns > 0 && gun >= guns)) {
        Warn("save file: selected gun " + std::to_string(gun) + " is not in the gun list; selecting gun 0");
        dataContainer.selectedGun = 0;
    }
}

bool DataManager::WriteFile() {
    // Counted before the attempt, so failed writes are included.
    ++writes_;
    if (engine::File::WriteAllBytesAtomic(SniperConstants::dataFilepath(), dataContainer.ToBytes())) return true;
    engine::Debug::LogError("[sidegame] could not write the save file " + SniperConstants::dataFilepath() +
                            "; the last saved progress stays");
    return false;
}

void DataManager::SaveGameFile() {
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(SaveRoutine());
    } else {
        WriteFile();  // no routine can run on an inactive object; the write itself must not be lost
    }
}

engine::Coroutine DataManager::SaveRoutine() {
    WriteFile();
    co_await engine::NextFrame{};
}

// --- sub-modes and levels ---

int* DataManager::OpenCount(int subMode) {
    // The pointer leads into dataContainer itself, so a caller can raise or clamp the count in
    // place. It is null outside 0 to 3, which callers taking selectedMode check.
    switch (subMode) {
        case 0: return &dataContainer.totalLevelsUnlocked;
        case 1: return &dataContainer.totalLevelsUnlockedAirport;
        case 2: return &dataContainer.totalLevelsUnlockedZombieMode;
        case 3: return &dataContainer.totalLevelsUnlockedSpecialMode;
        default: return nullptr;
    }
}

int DataManager::LevelTotal(int subMode) const {
    switch (subMode) {
        case 0: return totalLevel;
        case 1: return totalLevelsAirport;
        case 2: return totalLevelsZombie;
        case 3: return totalLevelsSpecial;
        default: return 0;
    }
}

int DataManager::GetTotalLevelsUnlocked() const {
    // The cast only reuses the non-const lookup; the count is read, not changed.
    const int* count = const_cast<DataManager*>(this)->OpenCount(selectedMode);
    return count ? *count : 0;
}

bool DataManager::DoAllLevelsUnlocked() const {
    const int* count = const_cast<DataManager*>(this)->OpenCount(selectedMode);
    return count && *count == LevelTotal(selectedMode);
}

// Either opens one more level of the selected sub-mode, or, when all are open, may open the
// special mode. Going from 5 to 6 in downtown opens sub-mode 1 in the same call. The test is made
// right after the increment, so it matches once on the way up and not again at 7.
void DataManager::NextLevelUnlock() {
    int* count = OpenCount(selectedMode);
    if (!count) return;
    const int total = LevelTotal(selectedMode);
    if (*count < total) {
        ++*count;
        // The sixth level of downtown opens the airport, the sixth of the airport opens the zombie mode.
        if ((selectedMode == 0 || selectedMode == 1) && *count == 6) {
            UnlockMode(selectedMode + 1);
            newModeUnlocked = true;
        }
        ++currentLevelSelected;
        SaveGameFile();
        return;
    }
    // Reached only with no level left to open. With the default total of 5, the call that raises
    // the zombie count from 4 to 5 returns above, and the next one gets here. The preference makes
    // this happen once.
    if (selectedMode == 2 && PlayerPrefs::GetInt(SniperConstants::zombieComplete, 0) != 1 && *count == 5) {
        UnlockMode(3);
        newModeUnlocked = true;
        PlayerPrefs::SetInt(SniperConstants::zombieComplete, 1);
        SaveGameFile();
        Log("the zombie levels are done; the special mode opens");
    }
}

// Adds a sub-mode to the record unless it is listed already, so repeated calls leave no
// duplicates. It writes nothing, so the entry reaches the file with the next save.
void DataManager::UnlockMode(int i) {
    const std::string key = ModeKey(i);
    if (std::find(dataContainer.modes.begin(), dataContainer.modes.end(), key) == dataContainer.modes.end())
        dataContainer.modes.push_back(key);
}

bool DataManager::CheckModeLocked(int i) {
    // The record always holds a list; an empty one at i = 0 means the first sub-mode was never opened.
    if (i == 0 && dataContainer.modes.empty()) {
        UnlockMode(0);
        return false;
    }
    const std::string key = ModeKey(i);
    return std::find(dataContainer.modes.begin(), dataContainer.modes.end(), key) == dataContainer.modes.end();
}

void DataManager::UnlockSpecialMode() {
    // Leaving early keeps newModeUnlocked from announcing a mode that was open before.
    if (!CheckModeLocked(3)) return;
    UnlockMode(3);
    newModeUnlocked = true;
}

void DataManager::UnlockAllLevel() {
    if (int* count = OpenCount(selectedMode)) {
        *count = LevelTotal(selectedMode);
        // Sub-mode 3 is the last, so it has no successor to open.
        if (selectedMode < 3) UnlockMode(selectedMode + 1);
        // Marks the zombie mode as done, so NextLevelUnlock does not open and announce the special
        // mode again.
        if (selectedMode == 2) PlayerPrefs::SetInt(SniperConstants::zombieComplete, 1);
    }
    SaveGameFile();
    UnlockAllLevelsEvent.Invoke();
}

void DataManager::UnlockAllLevels() {
    // The pointer is used unchecked, so kSubModes must stay within the range OpenCount handles.
    for (int mode = 0; mode < GameStaticDataContainer::kSubModes; ++mode) *OpenCount(mode) = LevelTotal(mode);
    UnlockAllMode();
    SaveGameFile();
    UnlockAllLevelsEvent.Invoke();
}

void DataManager::UnlockAllMode() {
    UnlockMode(1);
    UnlockMode(2);
    UnlockMode(3);
}

void DataManager::UnlockEveryThing() {
    UnlockAllLevels();
    UnlockAllGuns();
    UnlockAllMode();
}

// --- guns ---

std::string DataManager::GetGunConcatinate(int i) { return SniperConstants::gun + std::to_string(i); }

// Owning a gun means having an entry in gunsModels, even one with no upgrades.
bool DataManager::CheckGunLocked(int i) const { return !dataContainer.gunsModels.contains(GetGunConcatinate(i)); }

void DataManager::UnlockAllGuns() {
    // Covers guns 0 to 6. Each goes through the single unlock, so each new gun brings its own
    // write and UnlockedGunEvent is raised once per gun, owned or not.
    for (int gun = 0; gun < kUnlockAllGunCount; ++gun) UnlockGunWithIndex(gun);
}

void DataManager::UnlockGunWithIndex(int index) {
    // An inactive object cannot run the routine, so the same steps are done directly below,
    // without the frame's wait.
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(AddGun(index));
        return;
    }
    if (CheckGunLocked(index)) {
        dataContainer.gunsModels.emplace(GetGunConcatinate(index), GunsModelData{});
        WriteFile();
    }
    UnlockedGunEvent.Invoke();
}

engine::Coroutine DataManager::AddGun(int gun) {
    // A gun already owned keeps its upgrade tiers and causes no write, but listeners are still
    // told.
    if (!CheckGunLocked(gun)) {
        UnlockedGunEvent.Invoke();
        co_await engine::NextFrame{};
        co_return;
    }
    dataContainer.gunsModels.emplace(GetGunConcatinate(gun), GunsModelData{});
    // Waiting for the save routine means listeners hear of the gun only after the write was
    // attempted.
    co_await StartCoroutine(SaveRoutine());
    UnlockedGunEvent.Invoke();
}

int DataManager::GetGunsUpdate(int gun, const std::string& updateName) const {
    const auto it = dataContainer.gunsModels.find(GetGunConcatinate(gun));
    // Two different negatives tell the cases apart: -2 for a gun not owned, -1 for an owned gun
    // with no stored value for this upgrade.
    if (it == dataContainer.gunsModels.end()) return -2;
    const auto tier = it->second.update.find(updateName);
    return tier == it->second.update.end() ? -1 : tier->second;
}

void DataManager::UpdateGunsDataModelUpdate(int gun, const std::string& updateName, int value) {
    const auto it = dataContainer.gunsModels.find(GetGunConcatinate(gun));
    // An upgrade for a gun not owned is dropped without a write, so it cannot create ownership by
    // itself.
    if (it == dataContainer.gunsModels.end()) return;
    it->second.update[updateName] = value;
    SaveGameFile();
}

void DataManager::SetSelectedGun(int gun) {
    dataContainer.selectedGun = gun;
    SaveGameFile();
}

// --- preferences ---

void DataManager::IncreaseCoins(int value) {
    // A negative value takes coins away; a missing balance counts as 0.
    PlayerPrefs::SetInt(SniperConstants::coins, PlayerPrefs::GetInt(SniperConstants::coins, 0) + value);
}

// The fallback here is 0, so auto fire reads as off until Start has seeded the preference with 1.
bool DataManager::IsAutoFire() { return PlayerPrefs::GetInt(SniperConstants::autoFire, 0) == 1; }

void DataManager::UpdatAutoFire(int value) { PlayerPrefs::SetInt(SniperConstants::autoFire, value); }
