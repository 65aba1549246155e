/*
 * Checks how JSON text becomes the manager's game-data record, and what remains when the text is
 * wrong. SetUp puts unusual values in the record, and each test sends text through SetJsonData and
 * reads the fields back. Those values show whether the record was replaced, which gives defaults,
 * or left alone, which keeps 99 and 1.
 */
#include <gtest/gtest.h>

#include "core/GlobalGameManager.h"
#include "core/JsonGameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/testing/World.h"

namespace {

class JsonGameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        global = engine::GameObject::Create("Global")->AddComponent<GlobalGameManager>();
        // A scene value that differs from every default.
        global->m_JsonData.waitBeforeNextQuest = 99;
        // The default is 300, so a 1 seen later means that the record was not replaced.
        global->m_JsonData.zombieLevelTime = 1.0f;
    }
    engine::testing::World world;
    GlobalGameManager* global = nullptr;
};

// The text mentions neither the quest wait nor the zombie time. They end at 15 and 300, not at the
// scene's 99 and 1, so parsing starts from a new record and does not merge. An unknown key is
// ignored.
TEST_F(JsonGameDataTest, SetJsonDataReplacesTheRecordSoAbsentKeysTakeDefaults) {
    global->SetJsonData(R"({"robotSpeedMultiplier": 1.5, "canCancelTheCall": true, "unknown": 3})");
    EXPECT_FLOAT_EQ(global->GetRobotSpeedMultiplier(), 1.5f);
    EXPECT_TRUE(global->m_JsonData.canCancelTheCall);
    EXPECT_EQ(global->m_JsonData.waitBeforeNextQuest, 15);
    EXPECT_FLOAT_EQ(global->m_JsonData.zombieLevelTime, 300.0f);
}

// A badly typed key does not reject the text: bossArrivalTime, last in the object, is still read.
// The quest wait falls back to 15, not to the scene's 99.
TEST_F(JsonGameDataTest, IllTypedKeysKeepTheDefaultWithAWarningNamingTheKey) {
    global->SetJsonData(R"({"waitBeforeNextQuest": "soon", "totalWavesToComplete": 2.5,
                            "loadSecretModeAfterCareerMode": 1, "bossArrivalTime": 12})");
    EXPECT_EQ(global->m_JsonData.waitBeforeNextQuest, 15);
    EXPECT_EQ(global->m_JsonData.totalWavesToComplete, 2);
    EXPECT_FALSE(global->m_JsonData.loadSecretModeAfterCareerMode);
    EXPECT_FLOAT_EQ(global->m_JsonData.bossArrivalTime, 12.0f) << "an integer is a fine float";
    EXPECT_TRUE(engine::Debug::CapturedContains("'waitBeforeNextQuest'"));
}

// Covers broken syntax, empty text and valid JSON whose top level is an array or a number. All
// four must leave both scene values in place.
TEST_F(JsonGameDataTest, TextThatIsNotAJsonObjectIsLoggedAndTheRecordStays) {
    for (const char* bad : {"{not json", "", "[1, 2]", "42"}) {
        // Cleared for each text, so a message logged for an earlier one cannot satisfy the check.
        engine::Debug::ClearCapture();
        global->SetJsonData(bad);
        EXPECT_EQ(global->m_JsonData.waitBeforeNextQuest, 99) << bad;
        EXPECT_FLOAT_EQ(global->m_JsonData.zombieLevelTime, 1.0f) << bad;
        EXPECT_TRUE(engine::Debug::CapturedContains("JsonGameData")) << bad;
    }
}

// The numbers all differ from one another, so two swapped keys would show up. A key lost in
// writing would come back as its default, for example 15 in place of 16. A new field needs a value
// here and a check below.
TEST_F(JsonGameDataTest, EveryFieldSurvivesAWriteAndRead) {
    JsonGameData d;
    d.weaponIndex = 3;
    d.waitBeforeShowingAdInSeconds = 120;
    d.waitBeforeStartingWantedLevel = 4.5f;
    d.waitBeforeCoolDown = 6.25f;
    d.robotSpeedMultiplier = 0.75f;
    d.waitBeforeFirstQuestCall = 11;
    d.waitBeforeNextQuest = 16;
    d.loadSecretModeAfterCareerMode = true;
    d.timeBeforeUnlockingSecretMode = 60.0f;
    d.zombieLevelTime = 90.0f;
    d.totalWavesToComplete = 4;
    d.completeLevelAfterEnemiesKilled = 8;
    d.bossArrivalTime = 15.0f;
    d.canCancelTheCall = true;
    d.timeToCallAgainIfCancelled = 7.5f;

    // Goes through the manager, so the writer and the reader must agree on each key name.
    global->SetJsonData(d.ToJson());
    const JsonGameData& r = global->m_JsonData;
    EXPECT_EQ(r.weaponIndex, 3);
    EXPECT_EQ(r.waitBeforeShowingAdInSeconds, 120);
    EXPECT_FLOAT_EQ(r.waitBeforeStartingWantedLevel, 4.5f);
    EXPECT_FLOAT_EQ(r.waitBeforeCoolDown, 6.25f);
    EXPECT_FLOAT_EQ(r.robotSpeedMultiplier, 0.75f);
    EXPECT_EQ(r.waitBeforeFirstQuestCall, 11);
    EXPECT_EQ(r.waitBeforeNextQuest, 16);
    EXPECT_TRUE(r.loadSecretModeAfterCareerMode);
    EXPECT_FLOAT_EQ(r.timeBeforeUnlockingSecretMode, 60.0f);
    EXPECT_FLOAT_EQ(r.zombieLevelTime, 90.0f);
    EXPECT_EQ(r.totalWavesToComplete, 4);
    EXPECT_EQ(r.completeLevelAfterEnemiesKilled, 8);
    EXPECT_FLOAT_EQ(r.bossArrivalTime, 15.0f);
    EXPECT_TRUE(r.canCancelTheCall);
    EXPECT_FLOAT_EQ(r.timeToCallAgainIfCancelled, 7.5f);
}

}  // namespace
