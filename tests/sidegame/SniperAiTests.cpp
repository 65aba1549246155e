/*
 * Fires a rifle near enemies and checks who is alerted, who flees or kills, and when that ends the
 * level. A shot is the rifle's OnBulletFired event: the relay on an enemy searches until a rifle
 * exists, then passes shots on to the behaviour beside it. Tests that fire therefore add the
 * rifle, run two frames so the relay can find it, shoot, and move time to either side of a delay.
 * The fixture's level manager shows the outcome through its remaining count and fail state, while
 * the last test builds its own manager to check the choice of record and completion.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/AIAlertSystem.h"
#include "sidegame/AttackPlayerScript.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/GameManager.h"
#include "sidegame/Gun.h"
#include "sidegame/Mission2EnemyBehaviour.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// A level manager, an optional rifle, and enemies built on demand.
class SniperAiTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameManager* level = nullptr;
    Gun* gun = nullptr;

    // Five enemies remain on paper, so a single wrongly counted death shows up as 4 without
    // completing the level. The values go in before activation, as start-up may read them.
    void SetUp() override {
        GameObject* go = GameObject::Create("Level");
        go->SetActive(false);
        level = go->AddComponent<GameManager>();
        level->modeNoToStartForTesting = 0;
        level->currentRemaingEnemies = 5;
        go->SetActive(true);
    }
    // Kept out of SetUp because one test needs a time with no rifle in the scene.
    void AddRifle() { gun = GameObject::Create("Rifle")->AddComponent<Gun>(); }

    // The points become children of the path object in list order, named by index: Patrol0 at the
    // origin, then Patrol1 at z = 30.
    static spline::PathManager* Path(const std::string& name, std::vector<engine::Vector3> points) {
        auto* path = GameObject::Create(name)->AddComponent<spline::PathManager>();
        for (std::size_t i = 0; i < points.size(); ++i)
            GameObject::Create(name + std::to_string(i), &path->transform())->transform().SetPosition(points[i]);
        return path;
    }

    struct Enemy {
        GameObject* go;
        AIAlertSystem* relay;
        AttackPlayerScript* attack;
        EnemyHealthManager* health;
        spline::splineMove* move;
    };
    // Makes an enemy on patrol that, when alerted, can flee along its own flight path after
    // runAfter seconds. It is activated last, when both paths and the settings are in place.
    Enemy MakeEnemy(bool canReactAndRun = true, float runAfter = 1.0f) {
        GameObject* go = GameObject::Create("Enemy");
        go->SetActive(false);
        Enemy e{go, go->AddComponent<AIAlertSystem>(), nullptr, go->AddComponent<EnemyHealthManager>(),
                go->AddComponent<spline::splineMove>(), };
        // Thirty units at speed 1 keep the patrol far from its end when the shot comes, so an
        // enemy standing still has been stopped by the alert.
        e.move->pathContainer = Path("Patrol", {{0, 0, 0}, {0, 0, 30}});
        e.move->speed = 1.0f;
        e.attack = go->AddComponent<AttackPlayerScript>();
        e.attack->canReactAndRun = canReactAndRun;
        e.attack->runAfterReactionTime = runAfter;
        e.attack->manager = Path("Flight", {{1, 0, 0}, {2, 0, 0}});
        go->SetActive(true);
        return e;
    }
    // Raises the event directly, so a shot reaches the listeners at once, without aiming or
    // ammunition.
    void Shoot() { gun->OnBulletFired.Invoke(); }
};

TEST_F(SniperAiTest, WithoutARifleTheRelayKeepsLookingAndAlertsNobody) {
    Enemy e = MakeEnemy();
    world.StepFrames(1);
    world.AdvanceSeconds(0.5f);
    // 0.5 s is 30 frames of 1/60 s. A wait of 0.015 s ends on the next frame, so about 30 searches
    // are expected and 20 leaves a margin.
    EXPECT_GT(e.relay->searches(), 20) << "one search per 0.015 s";
    EXPECT_FALSE(e.attack->alreadyInAction);
    AddRifle();
    world.StepFrames(2);
    const int searches = e.relay->searches();
    Shoot();
    EXPECT_TRUE(e.attack->alreadyInAction) << "the late rifle is found and relayed";
    world.StepFrames(5);
    EXPECT_EQ(e.relay->searches(), searches) << "the search stops once the rifle exists";
}

// The shots come at 0 s and 0.6 s and the check at 1.1 s. A timer restarted by the second shot
// would not end until 1.6 s, so fleeing at 1.1 s proves it was left alone.
TEST_F(SniperAiTest, ASecondShotDoesNotAlertAgainAndTheFlightEndFailsTheLevel) {
    AddRifle();
    Enemy e = MakeEnemy(true, 1.0f);
    world.StepFrames(2);
    Shoot();
    EXPECT_FALSE(e.move->isMoving()) << "the patrol stops when alerted";
    world.AdvanceSeconds(0.6f);
    Shoot();  // would restart the 1 s flight timer if it alerted again
    world.AdvanceSeconds(0.5f);
    EXPECT_TRUE(e.attack->fleeing()) << "the flight starts 1 s after the first shot";
    EXPECT_FALSE(level->levelFailed());
    world.AdvanceSeconds(5.0f);
    EXPECT_TRUE(level->levelFailed()) << "reaching the flight path's end fails the level";
}

// An enemy killed before its flight neither flees nor fails, whatever health it ended at.
TEST_F(SniperAiTest, AnEnemyKilledBeforeItsFlightNeitherFleesNorFails) {
    // 0 is an exact kill and -40 one that overshoots, so a test for health equal to zero would
    // miss the second.
    for (int endHealth : {0, -40}) {
        SCOPED_TRACE(endHealth);
        AddRifle();
        Enemy e = MakeEnemy(true, 1.0f);
        world.StepFrames(2);
        Shoot();
        world.AdvanceSeconds(0.3f);
        e.health->m_Health = endHealth;
        e.health->Death(true);
        // Long enough for the 1 s delay and the short flight to have run out, had the death not
        // cancelled them.
        world.AdvanceSeconds(6.0f);
        EXPECT_FALSE(e.move->isMoving());
        EXPECT_FALSE(level->levelFailed());
    }
}

TEST_F(SniperAiTest, ACanDamageTargetKillNeitherCountsNorFails) {
    AddRifle();
    // With canReactAndRun false the enemy has no flight of its own that could fail the level, so a
    // failure here could come only from the bystander's death.
    Enemy e = MakeEnemy(false);
    GameObject* person = GameObject::Create("Bystander");
    auto* personHealth = person->AddComponent<EnemyHealthManager>();
    personHealth->civilianType = CivilianType::LOCAL;
    e.attack->shoot = true;
    e.attack->canDamageTarget = true;
    e.attack->target = &person->transform();
    world.StepFrames(2);
    int deaths = 0;
    personHealth->ondeath.AddListener([&deaths] { ++deaths; });
    Shoot();
    // Three seconds leave time for more shooting after the kill, and the listener must still have
    // counted one death.
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(deaths, 1) << "killed with the first burst, once";
    EXPECT_LE(personHealth->m_Health, 0);
    EXPECT_EQ(level->currentRemaingEnemies, 5);
    EXPECT_FALSE(level->levelFailed()) << "a bystander killed by an enemy fails nothing by itself";
}

// The three targets stand at x = 5, 8 and 11 and are listed in that order. Each must cost the
// gunman a full timeToKillEnemy, the first shot fired by the player being what sets him off.
TEST_F(SniperAiTest, TheGunmanKillsInListOrderOnePerKillTime) {
    AddRifle();
    GameObject* go = GameObject::Create("Gunman");
    go->SetActive(false);
    go->AddComponent<AIAlertSystem>();
    go->AddComponent<EnemyHealthManager>();
    auto* gunman = go->AddComponent<Mission2EnemyBehaviour>();
    gunman->manger = Path("Run", {{0, 0, 0}, {0, 0, 1}});
    gunman->timeToKillEnemy = 1.0f;
    std::vector<EnemyHealthManager*> people;
    for (int p = 0; p < 3; ++p) {
        GameObject* person = GameObject::Create("Person" + std::to_string(p));
        person->transform().SetPosition({static_cast<float>(p) * 3.0f + 5.0f, 0, 5});
        auto* h = person->AddComponent<EnemyHealthManager>();
        h->civilianType = CivilianType::ENEMEY;
        h->isDummyZombie = true;
        people.push_back(h);
        gunman->allEnemyTarget.emplace_back(&person->transform());
    }
    go->SetActive(true);
    world.StepFrames(2);
    Shoot();
    world.AdvanceSeconds(1.0f);  // the run to the firing point
    ASSERT_TRUE(gunman->completed);
    std::vector<int> order, frames;
    // Steps single frames, up to 6 s, and notes the frame on which each person is first seen dead.
    // The find keeps a person from being noted again on later frames.
    for (int frame = 0; frame < 60 * 6 && order.size() < 3; ++frame) {
        world.StepFrames(1);
        for (int p = 0; p < 3; ++p)
            if (people[p]->m_Health <= 0 && std::find(order.begin(), order.end(), p) == order.end()) {
                order.push_back(p);
                frames.push_back(frame);
            }
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // Must stop the test here, because the loop below indexes frames up to 2.
    ASSERT_EQ(frames.size(), 3u);
    for (int k = 1; k < 3; ++k) EXPECT_GE(frames[k] - frames[k - 1], 60) << "a second of aiming per person";
    EXPECT_GT(gunman->i, 1);
}

}  // namespace

namespace {

// A mission's level manager plays the chosen level's record (clamped to the records) and completes with its
// last enemy; a bystander killed by an enemy is not one of them.
TEST(SniperMissionLevelTest, TheChosenRecordIsClampedAndTheLastEnemyCompletesTheMission) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Level");
    go->SetActive(false);
    auto* level = go->AddComponent<GameManager>();
    level->modeNoToStartForTesting = 0;
    // The number counts from 0, so 7 asks for the eighth level. With two records it is clamped to
    // index 1, whose total is 2.
    level->levelNoToStartForTesting = 7;
    GamePlayLevelsData one, two;
    one.totalEnemiesToDestroy = 5;
    two.totalEnemiesToDestroy = 2;
    level->gamePlayLevelData = {one, two};
    go->SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(level->currentRemaingEnemies, 2) << "level 8 of 2 records plays the last";
    std::vector<EnemyHealthManager*> enemies;
    for (int e = 0; e < 2; ++e) enemies.push_back(GameObject::Create("E" + std::to_string(e))->AddComponent<EnemyHealthManager>());
    world.StepFrames(1);
    // 100 damage kills. The first death leaves one enemy and the mission open; the second brings
    // the count to 0 and completes it. The true marks a head shot, hence the total of 1.
    enemies[0]->ApplyDamage(100, false);
    EXPECT_FALSE(level->isCompleted);
    enemies[1]->ApplyDamage(100, true);
    EXPECT_TRUE(level->isCompleted);
    EXPECT_FALSE(level->levelFailed());
    EXPECT_EQ(level->totalHeadShotsTaken, 1);
}

}  // namespace
