/*
 * Checks how the side game's data manager creates, reads, changes and writes its save record, and
 * how GameSaveData turns that record into bytes and back. The fixture launches a manager in a test
 * world; its tests then compare the record in memory, the record read back from disk and the
 * number of writes. Level unlocking and damaged files run through tables of cases, and the last
 * tests use the byte format without a manager. Coins and auto-fire live in PlayerPrefs, outside
 * the file. The save path and the switch that stops a write are shared state, so the fixture
 * resets them around its tests.
 */
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/device/Application.h"
#include "engine/storage/BinaryWriter.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/serializer/ObjectSerializer.h"
#include "sidegame/DataManager.h"
#include "sidegame/GameSaveData.h"
#include "sidegame/SniperConstants.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::File;
using engine::GameObject;
using engine::PlayerPrefs;

class DataManagerTest : public ::testing::Test {
protected:
    engine::testing::World world;

    void SetUp() override { SniperConstants::ResetForTests(); }
    void TearDown() override {
        // Cleared here as well as in the test that sets it, because a fatal assertion in between
        // would leave every later write failing.
        File::testing::failBeforeRename = false;
        SniperConstants::ResetForTests();
    }

    static const std::string& Path() { return SniperConstants::dataFilepath(); }

    // A data manager in the current scene, woken and started.
    DataManager* Launch() {
        // The frame lets the manager start, which is when the file is read or made. The engine
        // object owns the manager; the caller only borrows the pointer.
        auto* manager = GameObject::Create("DataManager")->AddComponent<DataManager>();
        world.StepFrames(1);
        return manager;
    }

    // A missing file gives the same empty result as a file of no bytes, so a test that must tell
    // them apart has to ask File::Exists.
    static std::vector<std::uint8_t> FileBytes() {
        return File::ReadAllBytes(Path()).value_or(std::vector<std::uint8_t>{});
    }
    // Parses the file anew on each call instead of trusting the manager's memory. When the file
    // does not parse, the test is marked as failed but goes on with a default record.
    static GameSaveData OnDisk() {
        auto data = GameSaveData::FromBytes(FileBytes());
        EXPECT_TRUE(data.has_value()) << "the file reads back";
        return data.value_or(GameSaveData{});
    }
};

TEST_F(DataManagerTest, FirstLaunchMakesTheFileWithGunZeroAndTheFirstSubModeAtTheDocumentedPath) {
    // A balance left from before must be reset to 0 when there is no save file at all; a damaged
    // file is treated differently further down.
    PlayerPrefs::SetInt("coins", 55);
    DataManager* manager = Launch();
    EXPECT_EQ(Path(), engine::Application::persistentDataPath() + "/com.rooftop.gamedataFile.txt")
        << "no separator between the identifier and the file name";
    ASSERT_TRUE(File::Exists(Path()));
    const GameSaveData disk = OnDisk();
    EXPECT_EQ(disk, manager->dataContainer);
    EXPECT_EQ(disk.gunsModels.size(), 1u);
    EXPECT_TRUE(disk.gunsModels.contains("gun_0"));
    EXPECT_TRUE(disk.gunsModels.at("gun_0").update.empty());
    EXPECT_EQ(disk.modes, std::vector<std::string>{"mode_0"});
    EXPECT_EQ(disk.selectedGun, 0);
    // Each sub-mode has its first level open from the start, even those that are locked. The lock
    // depends on the list of modes and not on this count.
    for (int mode = 0; mode < 4; ++mode) EXPECT_EQ(*manager->OpenCount(mode), 1) << "sub-mode " << mode;
    EXPECT_FALSE(manager->CheckModeLocked(0));
    EXPECT_TRUE(manager->CheckModeLocked(1));
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("AutoFire"), 1);
    EXPECT_TRUE(manager->IsAutoFire());
    EXPECT_EQ(PlayerPrefs::GetInt("gun_0"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("level_0"), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("gunSelected_"));
    // The whole first record goes out in a single write.
    EXPECT_EQ(manager->writeCount(), 1);
}

TEST_F(DataManagerTest, TheRecordSurvivesASecondLaunchAndLaterCopiesRemoveThemselves) {
    DataManager* manager = Launch();
    manager->UnlockGunWithIndex(3);
    // A new gun is saved by a routine that runs over frames, so the test waits for it before it
    // changes more.
    world.StepFrames(2);
    manager->UpdateGunsDataModelUpdate(3, SniperConstants::scope, 2);
    manager->SetSelectedGun(3);
    manager->UnlockMode(2);
    manager->SaveGameFile();
    // This has to be a copy, since the manager does not outlive the restart.
    const GameSaveData saved = manager->dataContainer;
    // Launching may fill in auto-fire only when the key is missing; a stored 0 must not turn back
    // into 1.
    PlayerPrefs::SetInt("AutoFire", 0);

    world.Restart();
    SniperConstants::ResetForTests();
    DataManager* again = Launch();
    EXPECT_EQ(again->dataContainer, saved);
    EXPECT_EQ(again->writeCount(), 0) << "an existing file is only read";
    EXPECT_FALSE(again->IsAutoFire()) << "a stored auto-fire choice stays";

    // A second manager in the same world has to give way to the one already running, which still
    // holds the loaded record.
    GameObject* copy = GameObject::Create("DataManager");
    copy->AddComponent<DataManager>();
    world.StepFrames(1);
    EXPECT_EQ(DataManager::Instance(), again);
    EXPECT_EQ(engine::FindObjectsOfType<DataManager>().size(), 1u) << "the copy went";
}

// One call of NextLevelUnlock, with the state before it and what it must leave behind. For a
// sub-mode that does not exist the two counts are equal, which stands for no change.
struct UnlockCase {
    const char* name;
    int selectedMode;
    int openBefore;
    int openAfter;
    const char* opensMode;  // "" for none
    bool writes;
};

// Without this GoogleTest would print the case as raw bytes in its messages.
void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }

class NextLevelUnlockTest : public DataManagerTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(NextLevelUnlockTest, OpensTheNextLevelAndTheSixthOpensTheNextSubMode) {
    const UnlockCase& c = GetParam();
    DataManager* manager = Launch();
    manager->selectedMode = c.selectedMode;
    // OpenCount gives null for an unknown sub-mode, so the count is neither set here nor checked
    // after the call.
    if (int* count = manager->OpenCount(c.selectedMode)) {
        *count = c.openBefore;
    }
    // Taken after the launch, so the comparison covers only what the call itself adds.
    const auto modesBefore = manager->dataContainer.modes;
    const int writesBefore = manager->writeCount();
    manager->currentLevelSelected = 2;

    manager->NextLevelUnlock();
    if (int* count = manager->OpenCount(c.selectedMode)) {
        EXPECT_EQ(*count, c.openAfter);
    }
    auto expectedModes = modesBefore;
    if (*c.opensMode) expectedModes.push_back(c.opensMode);
    EXPECT_EQ(manager->dataContainer.modes, expectedModes);
    EXPECT_EQ(manager->newModeUnlocked, *c.opensMode != '\0');
    EXPECT_EQ(manager->writeCount(), writesBefore + (c.writes ? 1 : 0));
    // The selected level moves on from 2 to 3 only when a level was opened; at the total it stays
    // where it was.
    EXPECT_EQ(manager->currentLevelSelected, c.openAfter > c.openBefore ? 3 : 2);
    if (c.writes) {
        EXPECT_EQ(OnDisk(), manager->dataContainer);
    }
}

// Downtown and the airport open the next sub-mode when the count reaches 6, long before Downtown's
// total of 20 and just before the airport's 7. The zombie mode reaches its total of 5 without
// opening anything; that takes one more call, tested next. At a total nothing changes and nothing
// is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextLevelUnlockTest,
    ::testing::Values(UnlockCase{"DowntownFiveToSixOpensTheAirport", 0, 5, 6, "mode_1", true},
                      UnlockCase{"AirportFiveToSixOpensTheZombieMode", 1, 5, 6, "mode_2", true},
                      UnlockCase{"DowntownFourToFive", 0, 4, 5, "", true},
                      UnlockCase{"DowntownAtItsTotal", 0, 20, 20, "", false},
                      UnlockCase{"AirportAtItsTotal", 1, 7, 7, "", false},
                      UnlockCase{"ZombieFourToFiveOpensNothingYet", 2, 4, 5, "", true},
                      UnlockCase{"SpecialAtItsTotal", 3, 5, 5, "", false},
                      UnlockCase{"UnknownSubMode", 7, 0, 0, "", false}),
    [](const auto& param) { return std::string(param.param.name); });

// With the zombie count already at 5, the call cannot raise it and opens sub-mode 3 instead. The
// selected level therefore stays at 4, although the call still writes once.
TEST_F(DataManagerTest, TheZombieTotalOpensTheSpecialModeOnce) {
    DataManager* manager = Launch();
    manager->selectedMode = 2;
    manager->dataContainer.totalLevelsUnlockedZombieMode = 5;
    manager->currentLevelSelected = 4;
    const int writes = manager->writeCount();

    manager->NextLevelUnlock();
    EXPECT_FALSE(manager->CheckModeLocked(3));
    EXPECT_TRUE(manager->newModeUnlocked);
    EXPECT_EQ(PlayerPrefs::GetInt("ZombieComplete"), 1);
    EXPECT_EQ(manager->currentLevelSelected, 4);
    EXPECT_EQ(manager->writeCount(), writes + 1);

    // Cleared by hand, so that a second call which wrongly announced the mode again would show.
    manager->newModeUnlocked = false;
    manager->NextLevelUnlock();
    EXPECT_FALSE(manager->newModeUnlocked);
    // The two entries are the first sub-mode and the special one; the modes between them were
    // never opened in this test.
    EXPECT_EQ(manager->dataContainer.modes.size(), 2u) << "sub-mode 3 is listed once";
    EXPECT_EQ(manager->writeCount(), writes + 1);
}

TEST_F(DataManagerTest, UnlockAllLevelsFillsEveryCountOpensEveryModeAndSavesOnce) {
    DataManager* manager = Launch();
    int raised = 0;
    manager->UnlockAllLevelsEvent.AddListener([&] { ++raised; });
    const int writes = manager->writeCount();
    manager->UnlockAllLevels();
    EXPECT_EQ(raised, 1);
    // Four counts and the list of modes change, yet they must reach the disk together in one
    // write.
    EXPECT_EQ(manager->writeCount(), writes + 1);
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(*manager->OpenCount(mode), manager->LevelTotal(mode));
        EXPECT_FALSE(manager->CheckModeLocked(mode));
    }
    manager->selectedMode = 1;
    EXPECT_TRUE(manager->DoAllLevelsUnlocked());
    // A sub-mode outside the four answers false and 0, so callers need no range check of their
    // own.
    manager->selectedMode = 9;
    EXPECT_FALSE(manager->DoAllLevelsUnlocked());
    EXPECT_EQ(manager->GetTotalLevelsUnlocked(), 0);
}

// Three answers have to stay distinct: -2 for a gun that is not owned, -1 for an owned gun without
// that upgrade, and otherwise the stored tier.
TEST_F(DataManagerTest, UpgradeQueriesAnswerNotOwnedNoEntryOrTheTier) {
    DataManager* manager = Launch();
    EXPECT_EQ(manager->GetGunsUpdate(4, SniperConstants::ammoUpdate), -2);
    EXPECT_EQ(manager->GetGunsUpdate(0, SniperConstants::ammoUpdate), -1);
    const int writes = manager->writeCount();
    manager->UpdateGunsDataModelUpdate(4, SniperConstants::ammoUpdate, 1);
    EXPECT_EQ(manager->writeCount(), writes) << "an unowned gun takes no upgrade";
    EXPECT_EQ(manager->GetGunsUpdate(4, SniperConstants::ammoUpdate), -2);
    manager->UpdateGunsDataModelUpdate(0, SniperConstants::ammoUpdate, 2);
    // The second call replaces tier 2 with tier 3 and does not add to it. Each change is written
    // at once, which gives two writes.
    manager->UpdateGunsDataModelUpdate(0, SniperConstants::ammoUpdate, 3);
    EXPECT_EQ(manager->GetGunsUpdate(0, SniperConstants::ammoUpdate), 3);
    EXPECT_EQ(manager->writeCount(), writes + 2) << "one write per change";
    // The literal key pins the name used in the file; a changed constant would leave upgrades in
    // existing saves unread.
    EXPECT_EQ(OnDisk().gunsModels.at("gun_0").update.at("ammoUpdate"), 3);
}

TEST_F(DataManagerTest, ReaddingAnOwnedGunStillRaisesTheEventAndWritesNothing) {
    DataManager* manager = Launch();
    int raised = 0;
    manager->UnlockedGunEvent.AddListener([&] { ++raised; });
    const auto bytes = FileBytes();
    const int writes = manager->writeCount();
    // The event reports the request even when the gun is already there, so listeners must not take
    // it as proof of a new gun. The save file stays byte for byte the same.
    manager->UnlockGunWithIndex(0);
    EXPECT_EQ(raised, 1) << "raised at once for an owned gun";
    world.StepFrames(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager->writeCount(), writes);
    EXPECT_EQ(FileBytes(), bytes);

    manager->UnlockGunWithIndex(5);
    EXPECT_EQ(raised, 1) << "a new gun raises after its save routine ends";
    // The gun counts as owned in memory straight away; only the event waits until the save is
    // done.
    EXPECT_FALSE(manager->CheckGunLocked(5));
    world.StepFrames(2);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(OnDisk().gunsModels.contains("gun_5"));
}

TEST_F(DataManagerTest, UnlockAllGunsOwnsGunsZeroToSixWhateverTheGunList) {
    DataManager* manager = Launch();
    // Emptying the static list shows that the range 0 to 6 does not come from it.
    manager->allStaticData.gunData.clear();
    int raised = 0;
    manager->UnlockedGunEvent.AddListener([&] { ++raised; });
    manager->UnlockAllGuns();
    world.StepFrames(3);
    // Gun 0 is owned from the launch and raises the event at once, while the six new ones raise it
    // after their saves, which makes seven.
    EXPECT_EQ(raised, 7);
    for (int gun = 0; gun <= 6; ++gun) EXPECT_FALSE(manager->CheckGunLocked(gun)) << "gun " << gun;
    EXPECT_TRUE(manager->CheckGunLocked(7));
    EXPECT_EQ(OnDisk().gunsModels.size(), 7u);
}

TEST_F(DataManagerTest, CoinsAndAutoFireLiveInTheModulesOwnKeys) {
    PlayerPrefs::SetInt("CurrentCoins", 900);
    Launch();
    DataManager::IncreaseCoins(40);
    DataManager::IncreaseCoins(-15);
    // The first launch sets the balance to 0, then 40 and -15 are added, which leaves 25. A
    // negative amount is how coins are spent.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 25);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins"), 900) << "the main game's coins are not touched";
    DataManager::UpdatAutoFire(0);
    EXPECT_FALSE(DataManager::IsAutoFire());
}

TEST_F(DataManagerTest, AWriteStoppedBeforeItsRenameKeepsTheOldFile) {
    DataManager* manager = Launch();
    const auto before = FileBytes();
    File::testing::failBeforeRename = true;
    // Choosing a gun tries to save at once, and that attempt is the one stopped before its rename.
    manager->SetSelectedGun(3);
    File::testing::failBeforeRename = false;
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(manager->SelectedGun(), 3) << "the change stays in memory for the next write";
    // A later save writes the whole record from memory, so the choice that missed the disk is
    // caught up without being made again.
    manager->SaveGameFile();
    EXPECT_EQ(OnDisk().selectedGun, 3);
}

TEST_F(DataManagerTest, OutOfRangeValuesOfAReadFileAreClamped) {
    // The record is well formed and only its numbers are out of range, so it must be repaired and
    // kept, not set aside as damaged.
    GameSaveData odd;
    odd.modes = {"mode_0"};
    odd.gunsModels["gun_0"] = {};
    odd.totalLevelsUnlocked = 99;
    odd.totalLevelsUnlockedAirport = 0;
    odd.totalLevelsUnlockedZombieMode = -3;
    odd.totalLevelsUnlockedSpecialMode = 4;
    odd.selectedGun = 50;
    ASSERT_TRUE(File::WriteAllBytesAtomic(Path(), odd.ToBytes()));
    // Old log lines are dropped, so the message found below has to come from this launch.
    engine::Debug::ClearCapture();
    DataManager* manager = Launch();
    // 99 is cut to Downtown's total of 20, while 0 and -3 are raised to 1, because the first level
    // is always open. The 4 is within range and stays.
    EXPECT_EQ(manager->dataContainer.totalLevelsUnlocked, 20);
    EXPECT_EQ(manager->dataContainer.totalLevelsUnlockedAirport, 1);
    EXPECT_EQ(manager->dataContainer.totalLevelsUnlockedZombieMode, 1);
    EXPECT_EQ(manager->dataContainer.totalLevelsUnlockedSpecialMode, 4);
    EXPECT_EQ(manager->dataContainer.selectedGun, 0) << "the static list holds fewer guns";
    EXPECT_TRUE(engine::Debug::CapturedContains("open levels in sub-mode 0"));
}

// Bytes a damaged, foreign or hostile save file may hold.
std::vector<std::uint8_t> Truncated() {
    GameSaveData d;
    d.modes = {"mode_0", "mode_1"};
    d.gunsModels["gun_0"].update["scopeUpdate"] = 1;
    auto bytes = d.ToBytes();
    // Half of a valid file: the beginning still looks right and the data ends too early.
    bytes.resize(bytes.size() / 2);
    return bytes;
}
std::vector<std::uint8_t> Foreign() {
    const std::string text = "{\"coins\": 12}";
    return {text.begin(), text.end()};
}
std::vector<std::uint8_t> OtherKind() {
    // The container is valid but holds a record of another type. It even has a field name that
    // GameSaveData uses, so the type name is what must lead to its refusal.
    return platform::serializer::WriteObject("ShopSave", [](platform::serializer::RecordWriter& w) {
        w.Int32("selectedGun", 0);
    });
}
std::vector<std::uint8_t> HugeCount() {
    // Written by hand, since the serializer would not produce it: the gun map claims 4294967295
    // entries and the file ends right after that number. A reader must not reserve memory on the
    // word of such a count.
    engine::BinaryWriter out;
    out.WriteTag("RTSO");
    out.WriteUInt16(platform::serializer::kVersion);
    out.WriteString("GameSaveData");
    out.WriteUInt32(1);
    out.WriteString("GameSaveData");
    out.WriteString("gunsModels");
    out.WriteUInt8(static_cast<std::uint8_t>(platform::serializer::FieldKind::RecordMap));
    out.WriteUInt32(0xFFFFFFFFu);
    return out.Take();
}
std::vector<std::uint8_t> OverOneMebibyte() {
    auto bytes = GameSaveData{}.ToBytes();
    // One byte over the limit, the smallest size that has to be refused. The record at the front
    // is complete, so the size alone is at fault.
    bytes.resize(GameSaveData::kMaxFileBytes + 1, 0);
    return bytes;
}
std::vector<std::uint8_t> TrailingBytes() {
    auto bytes = GameSaveData{}.ToBytes();
    // A complete record followed by one stray byte; the reader has to check that it has used up
    // the input.
    bytes.push_back(7);
    return bytes;
}

// Holds a function and not the bytes, so the content is built when the test runs and not while the
// cases are being registered at program start.
struct BadFileCase {
    const char* name;
    std::vector<std::uint8_t> (*bytes)();
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadSaveFileTest : public DataManagerTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadSaveFileTest, IsSetAsideAndAFreshRecordIsMadeAndSaved) {
    const auto bad = GetParam().bytes();
    ASSERT_TRUE(File::WriteAllBytesAtomic(Path(), bad));
    // Set before the launch to show that a damaged file leaves the balance alone, unlike a missing
    // file, which resets it to 0.
    PlayerPrefs::SetInt("coins", 340);
    engine::Debug::ClearCapture();
    DataManager* manager = Launch();
    EXPECT_EQ(File::ReadAllBytes(Path() + ".bad").value_or(std::vector<std::uint8_t>{}), bad)
        << "the old bytes are kept beside the save";
    EXPECT_TRUE(engine::Debug::CapturedContains("set aside as"));
    GameSaveData fresh;
    fresh.modes = {"mode_0"};
    fresh.gunsModels["gun_0"] = {};
    EXPECT_EQ(manager->dataContainer, fresh);
    // The fresh record is already on disk, so the next launch does not meet the damaged file
    // again.
    EXPECT_EQ(OnDisk(), fresh);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 340) << "the balance was not in the damaged file";
    manager->NextLevelUnlock();  // operations run on the new record
    // The new record starts with one Downtown level open, and the unlock makes it two.
    EXPECT_EQ(manager->GetTotalLevelDownTownUnlocked(), 2);
}

// A file of no bytes is among the damaged ones: it exists, so it is set aside and not taken for a
// first launch.
INSTANTIATE_TEST_SUITE_P(Fixtures, BadSaveFileTest,
                         ::testing::Values(BadFileCase{"Empty", [] { return std::vector<std::uint8_t>{}; }},
                                           BadFileCase{"Truncated", Truncated}, BadFileCase{"Foreign", Foreign},
                                           BadFileCase{"OtherKind", OtherKind}, BadFileCase{"HugeCount", HugeCount},
                                           BadFileCase{"OverOneMebibyte", OverOneMebibyte},
                                           BadFileCase{"TrailingBytes", TrailingBytes}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(GameSaveDataTest, RoundTripsTheWholeGraph) {
    GameSaveData d;
    d.gunsModels["gun_0"] = {};
    // Zero and a negative tier have to survive as they are, and gun_0 above checks that a gun with
    // no upgrades is not dropped.
    d.gunsModels["gun_6"].update = {{"ammoUpdate", 2}, {"scopeUpdate", 0}, {"muzzleUpdate", -1}};
    // Deliberately not in number order, so a reader that sorted the modes would fail the
    // comparison.
    d.modes = {"mode_0", "mode_2", "mode_1"};
    d.selectedGun = 6;
    d.totalLevelsUnlocked = 20;
    d.totalLevelsUnlockedAirport = 7;
    d.totalLevelsUnlockedZombieMode = 3;
    d.totalLevelsUnlockedSpecialMode = 2;
    const auto back = GameSaveData::FromBytes(d.ToBytes());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, d);
    EXPECT_EQ(back->modes, d.modes) << "the list keeps its order";
}

// Even rounds use up to 255 random bytes, which rarely get past the header. Odd rounds overwrite
// one to four bytes of a valid record, which reaches deeper into the reader.
TEST(GameSaveDataTest, SeededRandomBytesAndMutationsNeverCrashTheReader) {
    // The fixed seed makes a failure repeatable. The distribution's results may differ between
    // standard libraries, so an exact number of accepted inputs could not be relied on.
    std::mt19937 rng(4242);
    GameSaveData d;
    d.gunsModels["gun_1"].update["ammoUpdate"] = 1;
    d.modes = {"mode_0", "mode_1"};
    const auto valid = d.ToBytes();
    std::uniform_int_distribution<int> byte(0, 255);
    int accepted = 0;
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::uint8_t> bytes;
        if (round % 2 == 0) {
            bytes.resize(static_cast<std::size_t>(rng() % 256));
            for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(rng));
        } else {
            bytes = valid;
            const int flips = 1 + static_cast<int>(rng() % 4);
            // A byte may be overwritten with its own value or inside a plain number, so some of
            // these records are still valid and may be accepted.
            for (int i = 0; i < flips; ++i) bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(byte(rng));
        }
        std::string error;
        const auto read = GameSaveData::FromBytes(bytes, &error);
        if (read) {
            ++accepted;
        } else {
            // A refusal has to come with a reason.
            EXPECT_FALSE(error.empty());
        }
    }
    // Guards against a reader that accepts everything, which would pass the loop without a single
    // check.
    EXPECT_LT(accepted, 2000);
}

}  // namespace
