/*
 * Exercises file reads, atomic replacement, log rotation and the clean-up of leftover temporaries
 * against a real temporary folder. The fixture captures the log, so tests can tell a quiet miss
 * from a logged failure. A save that fails must leave the earlier file as it was and no stray file
 * beside it.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

class FileTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::BeginCapture(); }
    void TearDown() override {
        // The switch is a global shared by all tests in the process. Resetting it here covers a
        // test that stops early on a failed ASSERT.
        File::testing::failBeforeRename = false;
        Debug::EndCapture();
    }

    testing::TempFolder dir;
};

TEST_F(FileTest, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    const std::string path = dir / "save.dat";
    // Zero bytes, 255 and line-end characters would expose any text conversion or a stop at the
    // first zero.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 0, 255, '\n', '\r'};
    ASSERT_TRUE(File::WriteAllBytesAtomic(path, bytes));
    EXPECT_EQ(File::ReadAllBytes(path), bytes);

    ASSERT_TRUE(File::WriteAllTextAtomic(path, "second"));
    EXPECT_EQ(File::ReadAllText(path), "second");
    ASSERT_TRUE(File::WriteAllTextAtomic(path, ""));
    // An empty file reads as an empty string, which is distinct from the nullopt of a missing one.
    EXPECT_EQ(File::ReadAllText(path), "");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"save.dat"});
}

TEST_F(FileTest, AnInterruptedSaveLeavesTheOldFileAndNoTemporary) {
    const std::string path = dir / "save.dat";
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "old progress"));

    File::testing::failBeforeRename = true;
    // Both the text and the byte version have to honour the failure and report it.
    EXPECT_FALSE(File::WriteAllTextAtomic(path, "new progress"));
    EXPECT_FALSE(File::WriteAllBytesAtomic(path, std::vector<std::uint8_t>(4096, 7)));
    File::testing::failBeforeRename = false;

    EXPECT_EQ(File::ReadAllText(path), "old progress");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"save.dat"});
    EXPECT_TRUE(Debug::CapturedContains("previous file is kept"));
}

TEST_F(FileTest, WriteIntoAMissingFolderFailsCleanly) {
    EXPECT_FALSE(File::WriteAllTextAtomic(dir / "no/such/folder/save.dat", "x"));
    EXPECT_TRUE(dir.FileNames().empty());
    EXPECT_TRUE(Debug::CapturedContains("could not save"));
}

TEST_F(FileTest, AMissingFileIsAQuietMissAndAFolderIsALoggedOne) {
    EXPECT_EQ(File::ReadAllText(dir / "absent.json"), std::nullopt);
    EXPECT_TRUE(Debug::Captured().empty());
    EXPECT_FALSE(File::Exists(dir / "absent.json"));
    // Deleting something that is not there counts as success.
    EXPECT_TRUE(File::Delete(dir / "absent.json"));

    // The parent folder a is created along the way, and the checks below rely on it.
    ASSERT_TRUE(Directory::CreateDirectory(dir / "a/b"));
    EXPECT_TRUE(Directory::Exists(dir / "a/b"));
    EXPECT_EQ(File::ReadAllBytes(dir / "a"), std::nullopt);
    EXPECT_FALSE(File::Exists(dir / "a"));
    EXPECT_FALSE(Debug::Captured().empty());
}


TEST_F(FileTest, OnlyAPlainFileOrNothingCountsAsReplaceable) {
    dir.Write("plain", "x");
    std::filesystem::create_symlink(dir / "plain", dir / "link");
    std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct Case {
        std::string path;
        bool replaceable;
    };
    // The link is refused even though it points to a plain file, and the dangling one is not
    // mistaken for absent. The path itself must be examined, not its target.
    for (const Case& c : {Case{dir / "absent", true}, Case{dir / "plain", true}, Case{dir / "link", false},
                          Case{dir / "dangling", false}, Case{dir / "folder", false}, Case{dir / "fifo", false},
                          Case{"/dev/null", false}})
        EXPECT_EQ(File::IsRegularOrAbsent(c.path), c.replaceable) << c.path;
}

TEST_F(FileTest, AppendingNeverFollowsALinkAndRotatesAtTheCap) {
    dir.Write("elsewhere", "keep");
    std::filesystem::create_symlink(dir / "elsewhere", dir / "log.jsonl");
    EXPECT_FALSE(File::AppendRotating(dir / "log.jsonl", "line\n", 1024));
    EXPECT_EQ(File::ReadAllText(dir / "elsewhere"), "keep");
    // Removes the link itself and not its target, so the appends below start with a new file.
    std::filesystem::remove(dir / "log.jsonl");

    const std::string line(100, 'a');
    // Each line is 101 bytes. Nine make 909, still under the cap, and ten make 1010, the first
    // size that meets the lower bound checked for the rotated file.
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(File::AppendRotating(dir / "log.jsonl", line + "\n", 1000));
    const auto current = std::filesystem::file_size(dir / "log.jsonl");
    const auto previous = std::filesystem::file_size(dir / "log.jsonl.1");
    EXPECT_LE(current, 1000u + line.size() + 1);
    EXPECT_GE(previous, 1000u);
    EXPECT_EQ((current + previous) % (line.size() + 1), 0u) << "lines are never split across files";
}

TEST_F(FileTest, TemporariesOfKilledSavesAreRemovedAndLiveOnesKept) {
    const pid_t child = ::fork();
    // Uses _exit so the child runs none of the test program's exit handlers.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // a writer that is gone
    // The names carry the writer's process id and then a number. The child has been waited for, so
    // its id no longer belongs to a running process.
    const std::string dead = ".slot1.sav.tmp-" + std::to_string(child) + "-0";
    const std::string mine = ".slot1.sav.tmp-" + std::to_string(::getpid()) + "-3";
    // Apart from the dead and live writers' files there is the real save, a name whose id is not a
    // number and one that lacks the final number. Only the dead writer's file may go.
    for (const std::string& name : {dead, mine, std::string("slot1.sav"), std::string(".notes.tmp-x-1"),
                                    std::string(".a.tmp-") + std::to_string(child)})
        dir.Write(name, "data");

    EXPECT_EQ(File::RemoveStaleTemporaries(dir.path().string()), 1);
    auto expected = std::vector<std::string>{std::string(".a.tmp-") + std::to_string(child), ".notes.tmp-x-1", mine,
                                             "slot1.sav"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.FileNames(), expected);
    // A missing folder is not an error; nothing was removed, so the count is 0.
    EXPECT_EQ(File::RemoveStaleTemporaries(dir / "no-such-folder"), 0);
}

}  // namespace
}  // namespace engine
