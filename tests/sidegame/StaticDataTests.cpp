/*
 * Reads the side game's level and gun tables from the shipped asset and from small JSON strings,
 * then checks the parsed records and the answers given for bad input. Load takes a file name and
 * FromJson a text, and both return a container by value, so a failed read shows as default fields
 * plus a captured log line. The capture is cleared ahead of the calls whose log line is checked,
 * so an earlier message can't satisfy the check.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "sidegame/GameStaticDataContainer.h"
#include "tests/engine/testing/World.h"

namespace {

TEST(StaticDataTest, TheShippedAssetHoldsEveryLevelAndGun) {
    engine::testing::World world;
    const GameStaticDataContainer data = GameStaticDataContainer::Load();
    EXPECT_EQ(data.levelData.size(), 20u);
    EXPECT_EQ(data.airportLevelData.size(), 7u);
    EXPECT_EQ(data.zombieModeData.size(), 5u);
    EXPECT_EQ(data.specialModeData.size(), 5u);
    // Asserted, not just expected, because the next line indexes the first gun.
    ASSERT_EQ(data.gunData.size(), 7u);
    EXPECT_FALSE(data.gunData[0].upgradedata.ammo.empty());
    EXPECT_NE(data.Level(2, 0).levelName, "");
}

TEST(StaticDataTest, AMissingOrMalformedFileLeavesTheDefaults) {
    engine::testing::World world;
    engine::Debug::ClearCapture();
    const GameStaticDataContainer missing = GameStaticDataContainer::Load("sniper/no-such-file");
    EXPECT_TRUE(missing.gunData.empty());
    const GameStaticDataContainer malformed = GameStaticDataContainer::FromJson("{\"gunData\": [");
    EXPECT_TRUE(malformed.gunData.empty());
    EXPECT_EQ(malformed.selectedText, "SELECTED");
    EXPECT_FALSE(engine::Debug::Captured().empty());
}

TEST(StaticDataTest, LookupsOutsideTheListsAnswerADefaultRecordWithALogLine) {
    engine::testing::World world;
    const GameStaticDataContainer data = GameStaticDataContainer::FromJson(R"({
        "levelData": [{"levelName": "Rooftops"}],
        "gunData": [{"GunName": "Scout", "cashPrise": 300, "upgradedata": {"ammo": [{"price": 50, "modelId": 1}]}}],
        "lockedTextColor": [1, 0, 0, 1],
        "unlockedTextColor": "green"
    })");
    EXPECT_EQ(data.Level(0, 0).levelName, "Rooftops");
    EXPECT_EQ(data.Gun(0).cashPrise, 300);
    EXPECT_EQ(data.Gun(0).upgradedata.ammo.at(0).price, 50);
    EXPECT_EQ(data.lockedTextColor.r, 1.0f);
    EXPECT_EQ(data.unlockedTextColor.g, 1.0f) << "an ill-typed colour keeps its default";

    struct Miss {
        int subMode, level;
    };
    // {0, 1} is one past the single level and {0, -1} one before it; the other pairs name
    // sub-modes for which the JSON gives no levels.
    for (const Miss m : {Miss{0, 1}, Miss{0, -1}, Miss{4, 0}, Miss{-1, 0}, Miss{3, 0}}) {
        engine::Debug::ClearCapture();
        EXPECT_EQ(data.Level(m.subMode, m.level).levelName, "") << m.subMode << "/" << m.level;
        EXPECT_TRUE(engine::Debug::CapturedContains("[sidegame]"));
    }
    for (const int gun : {-1, 1, 99}) {
        engine::Debug::ClearCapture();
        EXPECT_EQ(data.Gun(gun).GunName, "Gun");
        EXPECT_TRUE(engine::Debug::CapturedContains("no gun"));
    }
}

}  // namespace
