/*
 * Checks how Resources turns an asset name into text or a path below the asset root. The fixture
 * builds a small tree in a temp folder, points the shared static root at its assets folder and
 * captures the log, then takes that root away again before the folder is deleted. Hits must log
 * nothing, while misses and refused names must both return nothing and leave a message.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sits beside the root and really exists, so a name that climbs out would find it if it
        // were not refused.
        dir.Write("outside.json", R"({"secret": true})");
        dir.Write("assets/quests/intro.json", R"({"steps": 3})");
        dir.Write("assets/notes.txt", "notes");
        dir.Write("assets/both", "exact");
        dir.Write("assets/both.json", "json");
        dir.Write("assets/v1..final.json", "dots");
        dir.Write("assets/ui/coin.png", "png");
        Resources::SetAssetRoot(dir / "assets");
        Debug::BeginCapture();
    }
    void TearDown() override {
        Resources::SetAssetRoot("");
        Debug::EndCapture();
    }

    testing::TempFolder dir;
};

TEST_F(ResourcesTest, FindsTextByNameWithOrWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("quests/intro"), R"({"steps": 3})");
    EXPECT_EQ(Resources::LoadText("quests/intro.json"), R"({"steps": 3})");
    EXPECT_EQ(Resources::LoadText("notes"), "notes");
    // Both "both" and "both.json" exist, and the exact name wins.
    EXPECT_EQ(Resources::LoadText("both"), "exact");
    // Two dots inside a name are not a step to the parent folder.
    EXPECT_EQ(Resources::LoadText("v1..final"), "dots");
    EXPECT_TRUE(Debug::Captured().empty());
}

TEST_F(ResourcesTest, NamesOutsideTheRootAreRefused) {
    const std::vector<std::string> names = {"../outside",           "../outside.json", "quests/../../outside",
                                            "..",                   "",                dir / "outside.json"};
    for (const auto& name : names) {
        // Cleared each round, so "refused" has to come from this name and not an earlier one.
        Debug::ClearCapture();
        EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
        EXPECT_EQ(Resources::AssetPath(name), std::nullopt) << name;
        EXPECT_TRUE(Debug::CapturedContains("refused")) << name;
    }
}

TEST_F(ResourcesTest, AMissingAssetIsALoggedMiss) {
    EXPECT_EQ(Resources::LoadText("quests/finale"), std::nullopt);
    EXPECT_TRUE(Debug::CapturedContains("quests/finale"));
    EXPECT_EQ(Resources::AssetPath("ui/gem"), std::nullopt);
    EXPECT_TRUE(Debug::CapturedContains("ui/gem"));
}

TEST_F(ResourcesTest, BinaryAssetsResolveByStem) {
    EXPECT_EQ(Resources::AssetPath("ui/coin"), dir / "assets/ui/coin.png");
    EXPECT_EQ(Resources::AssetPath("ui/coin.png"), dir / "assets/ui/coin.png");
}

TEST_F(ResourcesTest, TheEnvironmentChoosesTheRootUnlessOneIsSet) {
    ::setenv("ROOFTOP_ASSETS", (dir / "assets/quests").c_str(), 1);
    // The root set in code wins over the variable, which in turn wins over the compiled-in
    // ROOFTOP_ASSET_DIR checked last.
    EXPECT_EQ(Resources::assetRoot(), dir / "assets");
    Resources::SetAssetRoot("");
    EXPECT_EQ(Resources::assetRoot(), dir / "assets/quests");
    EXPECT_EQ(Resources::LoadText("intro"), R"({"steps": 3})");
    ::unsetenv("ROOFTOP_ASSETS");
    EXPECT_EQ(Resources::assetRoot(), ROOFTOP_ASSET_DIR);
}

}  // namespace
}  // namespace engine
