// A level mission of the career scene ends when every enemy it spawned is down: the scene manager's
// points-collected step runs once and completes the mission 4 s later; police and an enemy left standing do not.
#include <gtest/gtest.h>

#include "city/Enemy.h"
#include "city/EnemyContainer.h"
#include "content/quests/LevelMissionCleared.h"
#include "core/GlobalGameManager.h"
#include "core/LocalGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "quests/MegaMissionManager.h"
#include "quests/MissionManager.h"
#include "quests/SemiMission.h"
#include "tests/engine/testing/World.h"
#include "tests/engine/testing/LogLines.h"

namespace {

using engine::GameObject;

using engine::testing::Logged;

void Kill(GameObject& enemy) {
    auto* fighter = enemy.GetComponent<Enemy>();
    fighter->currentHealth = 0;
    fighter->Dead();
}

// One career level: the chain, its slot and a mission of five enemies on five points with the watcher on it,
// the enemy container, the scene manager and a policeman walking the street.
class LevelMissionClearedTest : public ::testing::Test {
protected:
    engine::testing::World world;
    LocalGameManager* local = nullptr;
    MegaMissionManager* chain = nullptr;
    SemiMission* mission = nullptr;
    content::quests::LevelMissionCleared* watch = nullptr;
    GameObject* cop = nullptr;
    int completions = 0;

    void SetUp() override {
        engine::Random::InitState(5);
        engine::PlayerPrefs::SetInt(GlobalGameManager::kCurrentLevelPref, 0);
        auto* global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        global->testing = false;
        global->currentGameMode = CurrentMode::CAREER;
        local = GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
        auto* container = GameObject::Create("EnemyContainer")->AddComponent<EnemyContainer>();
        container->enemies.push_back({"Gangster", [](GameObject& root) { root.AddComponent<Enemy>(); }});
        GameObject* root = GameObject::Create("CareerMode");
        root->SetActive(false);
        chain = GameObject::Create("MegaMissionManager", &root->transform())->AddComponent<MegaMissionManager>();
        auto* slot = GameObject::Create("EnemyMissions", &chain->transform())->AddComponent<MissionManager>();
        GameObject* level = GameObject::Create("Level1", &slot->transform());
        mission = level->AddComponent<SemiMission>();
        for (int p = 0; p < 5; ++p) {
            GameObject* point = GameObject::Create("Spawn" + std::to_string(p), &level->transform());
            point->transform().SetPosition({12.0f * static_cast<float>(p), 0.0f, 30.0f});
            mission->position.emplace_back(&point->transform());
        }
        watch = level->AddComponent<content::quests::LevelMissionCleared>();
        watch->mission = mission;
        slot->semiMission.emplace_back(mission);
        chain->missions.emplace_back(slot);
        root->SetActive(true);
        cop = GameObject::Create("Policeman");
        cop->AddComponent<Enemy>()->isCop = true;
        world.StepFrames(1);
        chain->StartMission([this] { ++completions; });
        world.StepFrames(2);
        ASSERT_EQ(mission->temp.size(), 5u);
    }

    int Paid() {
        world.AdvanceSeconds(4.5f);  // each kill credits once its 4 s popup is gone
        return local->creditedPoints();
    }
};

TEST_F(LevelMissionClearedTest, TheLastMissionEnemyDownCompletesTheMissionOnce4SecondsLater) {
    std::vector<GameObject*> enemies;
    for (const auto& e : mission->temp) enemies.push_back(e.get());
    for (std::size_t i = 0; i + 1 < enemies.size(); ++i) Kill(*enemies[i]);
    world.StepFrames(10);
    EXPECT_FALSE(watch->fired()) << "one still standing";
    EXPECT_FALSE(local->completed);

    Kill(*enemies.back());
    world.StepFrames(2);
    EXPECT_TRUE(watch->fired());
    EXPECT_TRUE(local->completed) << "points collected";
    world.AdvanceSeconds(3.5f);
    EXPECT_EQ(completions, 0) << "not before 4 s";
    EXPECT_TRUE(mission->isActive);
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(mission->isActive);
    EXPECT_FALSE(chain->hasMission);
    world.AdvanceSeconds(6.0f);  // the bodies are removed: still once
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Logged("every mission enemy is down"), 1);
    EXPECT_EQ(Logged("No Mission Defined"), 0);
}

// How the mission's enemies and the street's police go down decides whether the mission ends and what it pays on
// top of the base kill points.
struct DownCase {
    const char* what;
    int missionKills;      // of the five, in spawn order
    bool lastIsCop;        // the last of those killed wears a police uniform
    bool streetCopDies;    // the policeman who is not the mission's
    bool removedFromList;  // the dying enemy takes itself off the list, as humanoid enemies do
    bool ends;
    int missionPay;
};

void PrintTo(const DownCase& c, std::ostream* os) { *os << c.what; }

class WhoGoesDownTest : public LevelMissionClearedTest, public ::testing::WithParamInterface<DownCase> {};

TEST_P(WhoGoesDownTest, DecidesTheEndAndThePay) {
    const DownCase& c = GetParam();
    const int before = local->creditedPoints();
    std::vector<GameObject*> enemies;
    for (const auto& e : mission->temp) enemies.push_back(e.get());
    int kills = 0;
    for (int i = 0; i < c.missionKills; ++i) {
        GameObject& enemy = *enemies[static_cast<std::size_t>(i)];
        if (c.lastIsCop && i == c.missionKills - 1) enemy.GetComponent<Enemy>()->isCop = true;
        Kill(enemy);
        if (c.removedFromList) chain->RemoveEnemyFromList(enemy);
        ++kills;
    }
    if (c.streetCopDies) {
        Kill(*cop);
        ++kills;
    }
    world.StepFrames(2);
    EXPECT_EQ(watch->fired(), c.ends);
    EXPECT_EQ(Paid() - before, c.missionPay + kills * Enemy::kKillPoints);
    EXPECT_EQ(completions, c.ends ? 1 : 0);
    EXPECT_EQ(mission->isActive, !c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    Kills, WhoGoesDownTest,
    ::testing::Values(DownCase{"AllFiveLeftOnTheListAsBodies", 5, false, false, false, true, 5 * SemiMission::kPointsPerKill},
                      DownCase{"AllFiveTakenOffTheList", 5, false, false, true, true, 5 * SemiMission::kPointsPerKill},
                      DownCase{"FourAndTheStreetCop", 4, false, true, false, false, 4 * SemiMission::kPointsPerKill},
                      DownCase{"NoneButTheStreetCop", 0, false, true, false, false, 0},
                      DownCase{"AllFiveTheLastACop", 5, true, false, true, true, 4 * SemiMission::kPointsPerKill}),
    [](const ::testing::TestParamInfo<DownCase>& p) { return std::string(p.param.what); });

}  // namespace
