// The zombie waves on a fixed clock: spawns, the kill table, the boss, the fence and its revive, the level
// countdown's text, and zombies held by the tutorial.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/testing/World.h"
#include "tests/sidegame/ZombieWaveRig.h"

namespace {

using namespace zombie_test;

class ZombieWaveTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

// A wave is five kills, four ordinary zombies and one boss, so the spawn stops at four although
// six paths are free. Two waves give the manager its total of 2 * 5 = 10.
TEST_F(ZombieWaveTest, SixPathsAndFiveKillsSpawnFourZombiesAndTheLevelCountsEveryWave) {
    WaveRig rig(6);
    world.StepFrames(1);
    EXPECT_EQ(rig.Zombies().size(), 4u) << "the boss brings the fifth kill";
    EXPECT_EQ(rig.waves->totalEnemiesSpawned, 4);
    EXPECT_EQ(rig.manager->totalEnemies, 10);
    EXPECT_EQ(rig.manager->currentRemaingEnemies, 10);
    EXPECT_EQ(rig.waves->enemiesCount->text, "0/5");
    rig.waves->SpawnCharacter(5, true);
    EXPECT_EQ(rig.Zombies().size(), 4u) << "a spawn beyond the limit is skipped";
}

// Three paths stay under the limit of four, so each gets a zombie and the only template has to
// serve three times.
TEST_F(ZombieWaveTest, ASingleTemplateStillSpawnsOnEveryPath) {
    WaveRig rig(3, 1);
    world.StepFrames(1);
    ASSERT_EQ(rig.Zombies().size(), 3u);
    for (GameObject* zombie : rig.Zombies()) EXPECT_EQ(zombie->name(), "Zombie0(Clone)");
}

// Plays both waves by hand: four ordinary kills, then the boss as the fifth. Each kill goes
// through the zombie's health, so the counting is driven by the death itself and not by a direct
// call.
TEST_F(ZombieWaveTest, TheKillTableEndsWavesAndTheLastKillCompletesWithoutABanner) {
    WaveRig rig(6);
    world.StepFrames(1);
    rig.KillOrdinary(4);
    EXPECT_EQ(rig.waves->enemiesCount->text, "4/5");
    EXPECT_EQ(rig.waves->completedWavesCount, 0) << "the fourth kill only counts";

    // Stands in for the end of the arrival countdown, which brings the boss at once instead of
    // after waiting out bossArivalTime.
    rig.waves->ZombieTimeComplete();
    ASSERT_EQ(rig.Zombies(true).size(), 1u);
    WaveRig::Kill(*rig.Zombies(true).front());
    EXPECT_EQ(rig.waves->completedWavesCount, 1);
    // 1.9 s and then 0.2 s more put the two checks on either side of the 2 s delay.
    world.AdvanceSeconds(1.9f);
    EXPECT_FALSE(rig.ui->waveCompleteUI->activeSelf());
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(rig.ui->waveCompleteUI->activeSelf()) << "the banner comes 2 s after the wave's last kill";
    EXPECT_EQ(rig.waves->totalEnemiesKilled, 0);

    // Called directly to begin the second wave: the spawn count is again four, not eight, and the
    // countdown to the next boss restarts from its full length.
    rig.waves->RespawnWave();
    EXPECT_EQ(rig.waves->totalEnemiesSpawned, 4);
    EXPECT_TRUE(rig.bossTimer->startTime);
    EXPECT_FLOAT_EQ(rig.bossTimer->totalTime, rig.waves->bossArivalTime);
    // Hidden by hand so that the later check for no banner isn't met by the one left from the
    // first wave.
    rig.ui->waveCompleteUI->SetActive(false);
    rig.KillOrdinary(4);
    rig.waves->ZombieTimeComplete();
    // The first boss may still be among the children, so the newest one is taken from the back of
    // the list.
    WaveRig::Kill(*rig.Zombies(true).back());
    EXPECT_TRUE(rig.waves->levelComplete);
    EXPECT_EQ(rig.manager->currentRemaingEnemies, 0);
    // Longer than the 2 s delay, so a banner wrongly scheduled by the last kill would be up by
    // now.
    world.AdvanceSeconds(3.0f);
    EXPECT_FALSE(rig.ui->waveCompleteUI->activeSelf()) << "the last wave ends the level, not with a banner";
    EXPECT_TRUE(rig.manager->isCompleted);

    // Five ordinary and boss kills are behind this count; it is saved first so the check is about
    // the extra call alone.
    const int kills = rig.waves->totalEnemiesKilled;
    rig.waves->OnDead(true, false);
    EXPECT_EQ(rig.waves->totalEnemiesKilled, kills) << "kills after the level completes are ignored";
}

TEST_F(ZombieWaveTest, TheBossFreezesTheOthersForThreeSeconds) {
    WaveRig rig(3);
    world.StepFrames(1);
    // The boss arrives while all three ordinary zombies are still walking, so the freeze has
    // something to stop.
    rig.waves->ZombieTimeComplete();
    EXPECT_TRUE(rig.bossFlare->activeSelf());
    for (GameObject* zombie : rig.Zombies()) EXPECT_FALSE(WaveRig::Walking(*zombie));
    ASSERT_EQ(rig.Zombies(true).size(), 1u);
    EXPECT_TRUE(WaveRig::Walking(*rig.Zombies(true).front())) << "the boss itself walks on";
    // Checks at 2.9 s and 3.1 s bracket the three seconds of the freeze.
    world.AdvanceSeconds(2.9f);
    EXPECT_FALSE(WaveRig::Walking(*rig.Zombies().front()));
    world.AdvanceSeconds(0.2f);
    for (GameObject* zombie : rig.Zombies()) EXPECT_TRUE(WaveRig::Walking(*zombie));
}

TEST_F(ZombieWaveTest, ABrokenFenceOffersTheVideoAndTheReviveResetsFenceAndCountdown) {
    WaveRig rig(3);
    world.StepFrames(1);
    // Puts one zombie at the fence first, so the revive must set walking again even a zombie that
    // had already arrived.
    rig.waves->PlayerReached(rig.Zombies().front());
    rig.waves->currentHealth = 10.0f;
    // 80 s is chosen above the 60 s that the revive grants: adding would give 140 and keeping the
    // longer time would give 80, so only setting the value passes.
    rig.levelTime->totalTime = 80.0f;
    rig.waves->DamgeFence(25);
    EXPECT_TRUE(rig.waves->rewardedCalled);
    EXPECT_TRUE(rig.ui->rewardedVideo->activeSelf());
    EXPECT_EQ(rig.ui->rewardedDetail->text, ZombiesModeHandler::kFenceText);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    for (GameObject* zombie : rig.Zombies()) EXPECT_FALSE(WaveRig::Walking(*zombie));
    // The first hit took 10 - 25 = -15 without clamping at zero. A second hit that counted would
    // give -40.
    rig.waves->DamgeFence(25);
    EXPECT_FLOAT_EQ(rig.waves->currentHealth, -15.0f) << "hits on a held level are ignored";

    // Accepting the offer undoes the whole hold: fence health, countdown, time scale, panel and
    // the zombies' movement.
    rig.ui->WatchVideo();
    EXPECT_FLOAT_EQ(rig.waves->currentHealth, 100.0f);
    EXPECT_FLOAT_EQ(rig.levelTime->totalTime, 60.0f) << "set, not added";
    EXPECT_FALSE(rig.waves->rewardedCalled);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(rig.ui->rewardedVideo->activeSelf());
    for (GameObject* zombie : rig.Zombies()) EXPECT_TRUE(WaveRig::Walking(*zombie));
}

TEST_F(ZombieWaveTest, TimeUpOffersExtraTimeAndDecliningFailsTheLevel) {
    WaveRig rig(3);
    world.StepFrames(1);
    // Replaces the running countdown with half a second, so 0.6 s is enough to pass its end.
    rig.levelTime->StartTime(0.5f);
    world.AdvanceSeconds(0.6f);
    EXPECT_TRUE(rig.waves->rewardedCalled);
    EXPECT_EQ(rig.ui->rewardedDetail->text, ZombiesModeHandler::kTimeUpText);
    // Declining must also release the pause. The time scale returns to 1 even though the level has
    // failed.
    rig.ui->CloseRewardedVideoPanel();
    EXPECT_TRUE(rig.manager->levelFailed());
    EXPECT_TRUE(rig.ui->levelFail->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Each pass needs a world of its own, because the hold depends on the preference at the moment the
// zombies spawn. That is why this test stands outside the fixture.
TEST(ZombieTutorialHoldTest, ZombiesSpawnedBeforeTheTutorialIsDoneStandStill) {
    for (const bool done : {false, true}) {
        engine::testing::World fresh;
        WaveRig rig(2, 3, done);
        fresh.StepFrames(1);
        for (GameObject* zombie : rig.Zombies()) EXPECT_EQ(WaveRig::Walking(*zombie), done) << "tutorial done " << done;
    }
}

struct TimeCase {
    float seconds;
    const char* shown;
};

// Rounding comes before the split into minutes, so 59.6 becomes 60 and shows as 01:00, not 00:60.
// Halves go to the even second: 90.5 gives 90, or 01:30, while 61.5 gives 62, or 01:02.
TEST(TimerHandlerTest, TheTextRoundsTheSecondsAndCarriesSixty) {
    for (const TimeCase& c : {TimeCase{59.6f, "01:00"}, TimeCase{0.4f, "00:00"}, TimeCase{125.0f, "02:05"},
                              TimeCase{90.5f, "01:30"}, TimeCase{61.5f, "01:02"}}) {
        EXPECT_EQ(TimerHandler::Format(c.seconds), c.shown) << c.seconds;
    }
}

// The pause lasts 2 s, twice the countdown, so a timer on real time would have ended in it. The
// 1.5 s afterwards overshoot the end by half a second, which shows that the remaining time stops
// at zero and the event isn't raised again on later frames.
TEST(TimerHandlerTest, TheCountdownEndsOnceAtZeroAndStandsStillWhilePaused) {
    engine::testing::World world;
    auto* timer = GameObject::Create("Timer")->AddComponent<TimerHandler>();
    int ended = 0;
    timer->TimeCompleteEvent.AddListener([&ended] { ++ended; });
    timer->StartTime(1.0f);
    engine::Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(2.0f);
    EXPECT_FLOAT_EQ(timer->totalTime, 1.0f);
    engine::Time::SetTimeScale(1.0f);
    world.AdvanceSeconds(1.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(timer->totalTime, 0.0f);
    EXPECT_FALSE(timer->startTime);
}

}  // namespace
