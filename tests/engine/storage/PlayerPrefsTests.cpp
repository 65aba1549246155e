/*
 * Tests PlayerPrefs against a real SQLite file, prefs.db, in a temp folder. PlayerPrefs is shared
 * static state, so the base fixture resets it around each test and captures the log for checks on
 * messages. A test that needs the store opens the folder and changes values, then goes through
 * Restart, which closes and reopens, or through ResetForTests and Open, which shows only what had
 * already been saved. ExecOnStore, RowInFile and StoreLock use their own SQLite connections to
 * change, read or lock the file behind PlayerPrefs' back. Two parameterised suites reuse the
 * fixture for damaged stores and for healthy ones that cannot be used for a while.
 */
#include <sqlite3.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::ResetForTests();
        Debug::BeginCapture();
    }
    // gtest calls this before the fixture's destructor, so the store is let go while dir still
    // exists on disk.
    void TearDown() override {
        PlayerPrefs::ResetForTests();
        Debug::EndCapture();
    }

    // Close writes pending changes, while ResetForTests drops them, so use this only where an
    // implicit save is wanted. A failed ASSERT_TRUE here returns from this helper alone: the test
    // is marked failed, but its body carries on.
    void Restart() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    }

    // Runs SQL straight on the store file, as another program (or a damaged disk) would.
    void ExecOnStore(const char* sql) const {
        sqlite3* db = nullptr;
        // SQLite creates a missing file once the SQL writes to it, so a test can build a store
        // before PlayerPrefs has ever opened the folder.
        ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        // The message is SQLite's own memory, so it is copied before being freed.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        // Checked last because ASSERT_EQ returns at once: any earlier and a failure would skip the
        // free and the close, leaving the connection open.
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    // Returns bare names, not paths, so callers join them with dir before reading a copy.
    std::vector<std::string> DamagedCopies() const {
        std::vector<std::string> found;
        for (const auto& name : dir.FileNames())
            if (name.starts_with("prefs.db.damaged-")) found.push_back(name);
        return found;
    }

    testing::TempFolder dir;
};

TEST_F(PlayerPrefsTest, EveryTypeSurvivesARestartWithoutAnExplicitSave) {
    // The ends of the int range show that nothing is narrowed or wrapped on the way to the file
    // and back.
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"neg", -1}, {"max", INT_MAX}, {"min", INT_MIN}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f}, {"whole", 3.0f}, {"tiny", 1e-30f}, {"inf", std::numeric_limits<float>::infinity()}};
    // The explicit length 3 keeps the zero byte and the "b" after it; built from the literal
    // alone, the string would stop at "a". The quoted entry shows that values reach SQLite as data
    // and not as SQL text.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""}, {"unicode", "caf\xc3\xa9 \xe2\x9c\x93"}, {"nul", std::string("a\0b", 3)},
        {"quote", "it's \"quoted\"; DROP TABLE prefs;"}, {"long", std::string(100000, 'x')}};

    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    for (const auto& [key, value] : ints) PlayerPrefs::SetInt(key, value);
    for (const auto& [key, value] : floats) PlayerPrefs::SetFloat(key, value);
    for (const auto& [key, value] : strings) PlayerPrefs::SetString(key, value);
    // Kept out of the table because NaN is unequal to itself, so the EXPECT_EQ loop could not
    // pass. SQLite also turns a NaN bound as a double into NULL, which makes this a case of its
    // own for the store.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Restart();

    // The defaults passed in these loops differ from every stored value, so a lost key cannot pass
    // as a match.
    for (const auto& [key, value] : ints) EXPECT_EQ(PlayerPrefs::GetInt(key, 42), value) << key;
    for (const auto& [key, value] : floats) EXPECT_EQ(PlayerPrefs::GetFloat(key, 42.0f), value) << key;
    for (const auto& [key, value] : strings) EXPECT_EQ(PlayerPrefs::GetString(key, "default"), value) << key;
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    // A whole float stays a float: the type is stored, not guessed from the value.
    EXPECT_EQ(PlayerPrefs::GetInt("whole", -7), -7);
    // 4 ints, 4 floats and 5 strings make 13, and "nan" makes 14.
    EXPECT_EQ(PlayerPrefs::Keys().size(), ints.size() + floats.size() + strings.size() + 1);
}

// No store is opened, so this covers the in-memory rules alone. Nothing is converted between
// types: the int 5 is not read as 5.0, 2.5 is not cut to 2 and "7" is not parsed. Calls without a
// default show the built-in ones: 0, 0.0 and the empty string.
TEST_F(PlayerPrefsTest, GetOfTheWrongTypeAnswersTheDefault) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "7");

    EXPECT_EQ(PlayerPrefs::GetInt("i"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("f"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("s"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("s"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);

    // Setting another type replaces the key's type.
    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -3), -3);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, DeletionsPersistOnceSaved) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("c", "three");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("a");
    // The deletion shows in memory at once, before any save.
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_TRUE(PlayerPrefs::Save());
    // Dropping memory without saving shows what Save alone put on disk.
    PlayerPrefs::ResetForTests();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("c"), "three");

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::ResetForTests();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
}

// Each case sets either sql or bytes and leaves the other null, and the test runs whichever is
// set. The name becomes the end of the gtest name, so it must be unique and hold only characters
// gtest accepts.
struct Damage {
    const char* name;
    // Writes the damaged store into the folder; SQL runs through SQLite, bytes are written raw.
    const char* sql;
    const char* bytes;
};

class DamagedStoreTest : public PlayerPrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsSetAsideAndTheGameStartsWithDefaults) {
    const Damage& damage = GetParam();
    if (damage.sql) ExecOnStore(damage.sql);
    if (damage.bytes) dir.Write("prefs.db", damage.bytes);
    // Read before Open, because Open moves this file away and puts a fresh store under the same
    // name.
    const auto original = File::ReadAllBytes(dir / "prefs.db");
    ASSERT_TRUE(original);

    EXPECT_TRUE(PlayerPrefs::Open(dir.path().string()));
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 10), 10);
    EXPECT_TRUE(Debug::CapturedContains("set aside"));
    const auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(File::ReadAllBytes(dir / copies[0]), original) << "the damaged store is kept as it was";

    // The fresh store works.
    PlayerPrefs::SetInt("coins", 25);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 25);
    // Still one copy: reopening the fresh store must not set it aside as well.
    EXPECT_EQ(DamagedCopies().size(), 1u);
}

// The cases fail at different depths. The first two are not SQLite files at all: "SQLite format 3"
// is 15 bytes, one short of the 16-byte signature that ends in a zero byte. The last two are valid
// databases, one without a prefs table and one whose prefs table has other columns, so only a look
// at the schema can reject them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStoreTest,
    ::testing::Values(
        Damage{"Garbage", nullptr, "\x13\x37 this is not a database at all, just bytes \xff\xfe\x00\x01"},
        Damage{"TruncatedHeader", nullptr, "SQLite format 3"},
        Damage{"ForeignDatabase", "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr},
        Damage{"WrongColumns", "CREATE TABLE prefs (name TEXT, number INTEGER)", nullptr}),
    [](const ::testing::TestParamInfo<Damage>& kind) { return std::string(kind.param.name); });

TEST_F(PlayerPrefsTest, UnreadableRowsAreSkippedAndTheRestLoad) {
    // The value column has no declared type, so SQLite keeps each value in the form it was
    // inserted. Of the five rows, three cannot load: a type named 'blob', text under 'int', and
    // 99999999999, which is above the int maximum of 2147483647.
    ExecOnStore(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
        "INSERT INTO prefs VALUES ('good', 'int', 5), ('blob', 'blob', x'00'), ('mismatch', 'int', 'text'),"
        " ('huge', 'int', 99999999999), ('name', 'string', 'Ana')");

    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"good", "name"}));
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    EXPECT_TRUE(Debug::CapturedContains("skipped 3"));
    // Bad rows in a sound table do not count as a damaged file.
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PlayerPrefsTest, AFailedSaveRollsBackToThePreviousContents) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Fails the save halfway: after the old rows are cleared and "a" is rewritten.
    ExecOnStore(
        "CREATE TRIGGER poison BEFORE INSERT ON prefs WHEN NEW.key = 'poison'"
        " BEGIN SELECT RAISE(ABORT, 'poisoned row'); END");

    PlayerPrefs::SetInt("a", 100);
    PlayerPrefs::SetInt("poison", 1);
    // RAISE(ABORT) undoes only the failing INSERT and leaves the transaction open, so the save has
    // to roll back the rest itself.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(Debug::CapturedContains("poisoned row"));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 100) << "memory keeps the unsaved values";

    // Only possible once the failed transaction let go of its write lock.
    ExecOnStore("DROP TRIGGER poison");

    // Must be ResetForTests and not Restart: Close would save the pending values again, and with
    // the trigger gone "a" would reach the file as 100.
    PlayerPrefs::ResetForTests();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("poison"));
    // The same key now saves, so only the trigger stood in its way.
    PlayerPrefs::SetInt("poison", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, WithoutAUsableFolderPrefsRunFromMemory) {
    // A plain file stands where the folder should be, so no store can be created beneath it.
    dir.Write("not-a-folder", "file");
    EXPECT_FALSE(PlayerPrefs::Open(dir / "not-a-folder"));
    PlayerPrefs::SetInt("coins", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    EXPECT_FALSE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    EXPECT_FALSE(Debug::Captured().empty());
}

TEST_F(PlayerPrefsTest, SnapshotListsEntriesWithTypeAndValue) {
    PlayerPrefs::SetInt("coins", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("hero", "Ana");
    // nlohmann::json reads a list of pairs that each start with a string as an object, and object
    // comparison ignores the order written here. The volume is 0.5 because it is exact in binary;
    // 0.1f widened to double would not equal 0.1.
    const nlohmann::json expected = {
        {"coins", {{"type", "int"}, {"value", 3}}},
        {"hero", {{"type", "string"}, {"value", "Ana"}}},
        {"volume", {{"type", "float"}, {"value", 0.5}}},
    };
    EXPECT_EQ(PlayerPrefs::ToJson(), expected);
}


// Reads a whole row straight from the file: type and value as SQLite stores them, or nothing.
std::optional<std::pair<std::string, std::string>> RowInFile(const std::string& path, const char* key) {
    sqlite3* db = nullptr;
    // Read-only, so looking at the file can neither create nor change it.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_stmt* row = nullptr;
    std::optional<std::pair<std::string, std::string>> found;
    // The storage class is part of the answer, so values that look alike stay apart: the number
    // 999 gives "integer:999" and the text gives "text:'999'".
    sqlite3_prepare_v2(db, "SELECT type, typeof(value) || ':' || quote(value) FROM prefs WHERE key = ?1", -1, &row,
                       nullptr);
    sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(row) == SQLITE_ROW)
        found.emplace(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                      reinterpret_cast<const char*>(sqlite3_column_text(row, 1)));
    // The strings were copied into found before this, since finalizing frees the column text. It
    // must also come before the close, which SQLite refuses while a statement is still open.
    sqlite3_finalize(row);
    sqlite3_close(db);
    return found;
}

TEST_F(PlayerPrefsTest, UnreadableRowsSurviveSavesUntouched) {
    // '999' stays text only because the value column has no declared type; an INTEGER column would
    // turn it into a number and the row would load normally.
    ExecOnStore(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
        "INSERT INTO prefs VALUES ('coins', 'int', 5), ('textInt', 'int', '999'), ('blob', 'string', x'00ff'),"
        " ('huge', 'int', 99999999999)");
    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    PlayerPrefs::SetInt("coins", 6);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 6);
    const std::string store = dir / "prefs.db";
    EXPECT_EQ(RowInFile(store, "textInt"), std::make_pair(std::string("int"), std::string("text:'999'")));
    EXPECT_EQ(RowInFile(store, "blob"), std::make_pair(std::string("string"), std::string("blob:X'00FF'")));
    EXPECT_EQ(RowInFile(store, "huge"), std::make_pair(std::string("int"), std::string("integer:99999999999")));

    // Setting or deleting such a key is the game's own choice and does reach the file.
    PlayerPrefs::SetInt("textInt", 1);
    PlayerPrefs::DeleteKey("blob");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(RowInFile(store, "textInt"), std::make_pair(std::string("int"), std::string("integer:1")));
    EXPECT_FALSE(RowInFile(store, "blob"));
    EXPECT_TRUE(RowInFile(store, "huge"));
}

// A save writes only the keys changed here since the last one. "theirs" is set to the 1 this
// program already had, so it is not written and the other program's 2 survives, next to the new
// key it added.
TEST_F(PlayerPrefsTest, TwoProgramsKeepEachOthersWritesToOtherKeys) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    PlayerPrefs::SetInt("mine", 1);
    PlayerPrefs::SetInt("theirs", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The other program changes its key, and adds one, while this one runs.
    ExecOnStore("UPDATE prefs SET value = 2 WHERE key = 'theirs'; INSERT INTO prefs VALUES ('new', 'int', 9)");
    PlayerPrefs::SetInt("mine", 5);
    PlayerPrefs::SetInt("theirs", 1);  // the value it already had here: no change
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::ResetForTests();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    EXPECT_EQ(PlayerPrefs::GetInt("mine"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("theirs"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("new"), 9);

    // Clearing and then setting before one save must keep that order: the old rows go and "after"
    // stays.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::Keys(), std::vector<std::string>{"after"});
}

TEST_F(PlayerPrefsTest, AFailedSaveKeepsItsChangesForTheNextSave) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    ExecOnStore(
        "CREATE TRIGGER poison BEFORE INSERT ON prefs WHEN NEW.key = 'poison'"
        " BEGIN SELECT RAISE(ABORT, 'poisoned row'); END");
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("poison", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    ExecOnStore("DROP TRIGGER poison");
    // No value is set again between the two saves. The rollback took "a" out of the file along
    // with "poison", so both must still be pending for this save to write them.
    EXPECT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("poison"), 1);
}

// Holds the store busy from another connection, as a second program mid-write would.
class StoreLock {
public:
    explicit StoreLock(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        // EXCLUSIVE takes the lock immediately, where a plain BEGIN would wait for the first
        // statement to need one.
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    // Nothing was written in the transaction, so ending it leaves the file's contents unchanged.
    ~StoreLock() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    // A copy would roll back and close the same connection twice, so the test builds the lock in
    // place with emplace.
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

struct Trouble {
    const char* name;
    // Makes the healthy store unusable for a while; answers false to skip (not possible here).
    bool (*apply)(const std::filesystem::path& folder);
};

// Takes the fixture from PlayerPrefsTest and adds the parameter, so both suites share the reset,
// log capture and folder.
class StoreTroubleTest : public PlayerPrefsTest, public ::testing::WithParamInterface<Trouble> {};

// None of these say the file is damaged: it must never be set aside or replaced.
TEST_P(StoreTroubleTest, AHealthyStoreIsNeverSetAside) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    PlayerPrefs::SetInt("coins", 250);
    // Writes the 250 and releases the file, so that the bytes read next are the finished store.
    PlayerPrefs::Close();
    const auto original = File::ReadAllBytes(dir / "prefs.db");

    std::optional<StoreLock> lock;
    // Busy is handled by name because its lock must outlive the set-up call; its apply is null and
    // must not be called. The string_view makes this compare text rather than pointers.
    if (std::string_view(GetParam().name) == "Busy") lock.emplace(dir / "prefs.db");
    else if (!GetParam().apply(dir.path())) GTEST_SKIP() << "cannot set up " << GetParam().name << " here";

    EXPECT_FALSE(PlayerPrefs::Open(dir.path().string())) << "runs from memory";
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
    EXPECT_TRUE(Debug::CapturedContains("leaves the file as it is"));
    // Saving this 0 over the stored 250 is the loss being guarded against.
    PlayerPrefs::SetInt("coins", 0);
    EXPECT_FALSE(PlayerPrefs::Save());
    // Drops the 0 before the lock is released, so it can never be written to the store.
    PlayerPrefs::ResetForTests();
    lock.reset();
    EXPECT_TRUE(DamagedCopies().empty());
    EXPECT_EQ(File::ReadAllBytes(dir / "prefs.db"), original);

    // Undoes the trouble for every case alike; the error_code overloads do not throw where there
    // is nothing to undo.
    std::error_code ec;
    std::filesystem::remove_all(dir.path() / "prefs.db-journal", ec);
    std::filesystem::permissions(dir.path() / "prefs.db", std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write, ec);
    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 250) << "progress is all there once the trouble passes";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StoreTroubleTest,
    ::testing::Values(
        Trouble{"Busy", nullptr},
        Trouble{"JournalIsAFolder",
                [](const std::filesystem::path& folder) {
                    // SQLite names its rollback journal after the database with "-journal" added,
                    // so a folder of that name blocks it.
                    return std::filesystem::create_directory(folder / "prefs.db-journal");
                }},
        Trouble{"Unreadable",
                [](const std::filesystem::path& folder) {
                    std::filesystem::permissions(folder / "prefs.db", std::filesystem::perms::none);
                    return ::access((folder / "prefs.db").c_str(), R_OK) != 0;  // root reads anything
                }}),
    [](const ::testing::TestParamInfo<Trouble>& kind) { return std::string(kind.param.name); });

// SQLite accepts a zero-length file as a valid empty database, so opening succeeds and the log
// line is what tells this apart from a new store.
TEST_F(PlayerPrefsTest, AnEmptyStoreFileIsLoggedAndStartsWithDefaults) {
    dir.Write("prefs.db", "");
    EXPECT_TRUE(PlayerPrefs::Open(dir.path().string()));
    EXPECT_TRUE(Debug::CapturedContains("is an empty file"));
    PlayerPrefs::SetInt("coins", 1);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
}

TEST_F(PlayerPrefsTest, OpeningTheFolderRemovesTemporariesOfAKilledSave) {
    // The leftover belongs to slot.sav and not to the preferences, so Open has to clean up for
    // other saves in the folder too.
    dir.Write(".slot.sav.tmp-999999999-0", "half a save");
    ASSERT_TRUE(PlayerPrefs::Open(dir.path().string()));
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"prefs.db"});
}

}  // namespace
}  // namespace engine
