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
        File::testing::failBeforeRename = false;
        Debug::EndCapture();
    }

    testing::TempFolder dir;
};

TEST_F(FileTest, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    const std::string path = dir / "save.dat";
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 0, 255, '\n', '\r'};
    ASSERT_TRUE(File::WriteAllBytesAtomic(path, bytes));
    EXPECT_EQ(File::ReadAllBytes(path), bytes);

    ASSERT_TRUE(File::WriteAllTextAtomic(path, "second"));
    EXPECT_EQ(File::ReadAllText(path), "second");
    ASSERT_TRUE(File::WriteAllTextAtomic(path, ""));
    EXPECT_EQ(File::ReadAllText(path), "");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"save.dat"});
}

TEST_F(FileTest, AnInterruptedSaveLeavesTheOldFileAndNoTemporary) {
    const std::string path = dir / "save.dat";
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "old progress"));

    File::testing::failBeforeRename = true;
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
    EXPECT_TRUE(File::Delete(dir / "absent.json"));

    ASSERT_TRUE(Directory::CreateDirectory(dir / "a/b"));
    EXPECT_TRUE(Directory::Exists(dir / "a/b"));
    EXPECT_EQ(File::ReadAllBytes(dir / "a"), std::nullopt);
    EXPECT_FALSE(File::Exists(dir / "a"));
    EXPECT_FALSE(Debug::Captured().empty());
}

}  // namespace
}  // namespace engine
