// The dump file is written atomically, and only over a plain file or nothing.
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "app/StateDump.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/testing/World.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Each test takes a snapshot, gives it to WriteStateDump for a path in the test world's data
// directory, and then judges the result by reading the file back or by the captured log. An
// accepted path must hold the new dump, and a refused one must be left exactly as it was.
TEST(StateDumpTest, WritesOverAPlainFileOrNothing) {
    engine::testing::World world;
    const fs::path dir = world.dataDir();
    const std::string fresh = (dir / "fresh.json").string();
    const std::string old = (dir / "old.json").string();
    // Seeding one of the two paths makes the loop cover both a missing file and one with content
    // to replace.
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(old, "old"));
    for (const std::string& path : {fresh, old}) {
        EXPECT_TRUE(WriteStateDump(path, TakeSnapshot())) << path;
        EXPECT_NE(engine::File::ReadAllText(path)->find("\"activeScene\""), std::string::npos);
    }
}

TEST(StateDumpTest, RefusesLinksFifosFoldersAndDevices) {
    engine::testing::World world;
    const fs::path dir = world.dataDir();
    ASSERT_TRUE(engine::File::WriteAllTextAtomic((dir / "target").string(), "precious"));
    // The link leads to an existing regular file, so a check that follows links would let it
    // through.
    fs::create_symlink(dir / "target", dir / "link");
    // Opening a fifo for writing blocks until a reader comes, so the refusal has to come before
    // any such open.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    for (const fs::path& path : {dir / "link", dir / "fifo", dir / "folder", fs::path("/dev/null")}) {
        EXPECT_FALSE(WriteStateDump(path.string(), TakeSnapshot())) << path;
        EXPECT_TRUE(engine::Debug::CapturedContains("it is not a regular file")) << path;
    }
    // Replacing by rename would have turned the link into a plain file, and writing through it
    // would have changed the target.
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(engine::File::ReadAllText((dir / "target").string()), "precious");
}

// A preference string that is not UTF-8 (a damaged store) used to throw out of the dump at exit.
TEST(StateDumpTest, AStoredStringThatIsNotUtf8StillDumps) {
    engine::testing::World world;
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8.
    engine::PlayerPrefs::SetString("name", "bad \xff\xfe");
    const std::string path = (fs::path(world.dataDir()) / "dump.json").string();
    EXPECT_TRUE(WriteStateDump(path, TakeSnapshot()));
    EXPECT_TRUE(engine::File::ReadAllText(path));
}

}  // namespace
}  // namespace app
