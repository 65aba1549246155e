// The active-player manager in the city as the content places it: the hero respawning at the hospital after
// his death, and (the real program, headless) a ride on the bike that leaves him where it stopped.
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/storage/PlayerPrefs.h"
#include "hero/Health.h"
#include "hero/PlayerManager.h"
#include "hero/PlayerSpawnScript.h"
#include "hero/TaviroController.h"
#include "platform/quest/LocationTrigger.h"
#include "quests/EnableDialogueCamBasedOnQuest.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "tests/engine/testing/ProgramRunner.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The city in free play, built and two frames on.
void OpenFreePlayCity(engine::testing::World& world) {
    // Registration comes before the load because the scene is built from registered content, and
    // the mode is stored first so that the load can read it.
    content::ContentRegistry::RegisterAll();
    engine::PlayerPrefs::SetInt("SelectedMode", 0);
    world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
    world.StepFrames(2);
}

// Unlike the fixture tests, nothing here calls OnDead or Fail: the damage alone has to set off the
// whole chain through the wiring the content provides.
TEST(PlayerManagerCityTest, TheHeroKilledInTheCityRespawnsAtTheHospitalAliveAndCanBeHurtAgain) {
    engine::testing::World world;
    OpenFreePlayCity(world);
    PlayerManager* players = PlayerManager::instance.get();
    ASSERT_TRUE(players);
    ASSERT_TRUE(players->robot);
    EXPECT_EQ(players->playerState, PlayerManager::Player::robot);
    // The current player is held as a transform, so it is compared with the robot's transform and
    // not with the object.
    EXPECT_EQ(players->currentPlayer.get(), &players->robot->transform());
    auto* health = players->robot->GetComponent<QRV::Health>();
    ASSERT_TRUE(health);
    const Vector3 start = players->robot->transform().position();

    int respawns = 0;
    auto respawned = PlayerSpawnScript::playerRespawnedAfterDeathEvent.Subscribe([&] { ++respawns; });
    // Ten more than he has, so the blow is lethal whatever health the city gives him. The
    // controller is marked dead within this call, before a frame has passed; the fail panel is
    // checked a frame later.
    health->ApplyDamage(health->currentHealth + 10.0f, false, Vector3());
    EXPECT_TRUE(players->robotController->isDead);
    world.StepFrames(1);
    ASSERT_TRUE(UIManager::instance && UIManager::instance->levelFail);
    EXPECT_TRUE(UIManager::instance->levelFail->activeSelf()) << "the fail panel is up while he waits";
    world.AdvanceSeconds(7.5f);
    ASSERT_EQ(respawns, 1);
    EXPECT_FALSE(UIManager::instance->levelFail->activeSelf());
    EXPECT_FALSE(players->robotController->isDead);
    EXPECT_GT(health->currentHealth, 0.0f);
    // The hospital's position is not spelled out here; a distance of more than 20 from the start
    // is enough to show that he was moved.
    EXPECT_GT((players->robot->transform().position() - start).magnitude(), 20.0f) << "not left at home";

    // Read after the respawn, so the check holds for whatever amount he was healed to. A hero
    // still counted as dead would not lose the 10.
    const float before = health->currentHealth;
    health->ApplyDamage(10.0f, false, Vector3());
    EXPECT_FLOAT_EQ(health->currentHealth, before - 10.0f);
}

// A conversation hides the HUD; its closing line must bring it back, or the BIKE button (and every other
// control on it) stays out of reach for the rest of the level.
TEST(PlayerManagerCityTest, AClosedDialogueBringsTheHudBackAndTheBikeReachesQuestLocationsAndIsHeldWhileALineShows) {
    engine::testing::World world;
    OpenFreePlayCity(world);
    PlayerManager* players = PlayerManager::instance.get();
    UIManager* ui = UIManager::instance.get();
    ASSERT_TRUE(players && ui);
    ASSERT_TRUE(players->bike) << "the list's bike is the manager's bike";
    auto* bikeBody = players->bike->GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(bikeBody);
    auto& career = QuestManagerScriptCareerMode::OnDialogueEnabledEvent;
    // The first gameplay canvas group is the one that carries the switch buttons and is treated as
    // the HUD.
    engine::ui::CanvasGroup* hud = ui->gpCanvasGroups.empty() ? nullptr : ui->gpCanvasGroups[0].get();
    ASSERT_TRUE(hud);
    auto* caster = hud->GetComponent<engine::ui::GraphicRaycaster>();
    ASSERT_TRUE(caster);

    // Puts the canvases in the hidden state of a running conversation. The event raised next has
    // false as its second argument, which marks the line as closed; further down, true opens one.
    ui->RenderAllGameplayCanvases(false);
    career.Raise(QuestDialogueType::PLAYER, false, false);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(hud->alpha(), 1.0f);
    EXPECT_TRUE(caster->enabled()) << "the HUD takes taps again";
    // Requires the button to be active in the hierarchy, then invokes its click handler directly.
    // That bypasses the raycaster, which is why the raycaster is checked separately above. A
    // failed assertion in here leaves just the lambda, not the whole test.
    auto press = [&](const char* button) {
        engine::Transform* t = hud->transform().Find(button);
        ASSERT_TRUE(t && t->gameObject().activeInHierarchy()) << button;
        t->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
        world.StepFrames(1);
    };
    press("RobotToBike");
    EXPECT_EQ(players->playerState, PlayerManager::Player::bike);

    // Ridden into a quest location, the bike is answered as the hero on foot would be.
    GameObject* spot = GameObject::Create("BikeSpot");
    // The trigger is put around the bike where it stands, so they overlap without any riding.
    spot->transform().SetPosition(players->bike->transform().position());
    auto* box = spot->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({6.0f, 4.0f, 6.0f});
    spot->AddComponent<platform::quest::LocationTrigger>();
    int reached = 0;
    auto entered = platform::quest::LocationTrigger::Listen("BikeSpot", [&reached] { ++reached; });
    world.StepFrames(3);
    // At least one answer is asked for, not exactly one, since three frames pass with the bike
    // inside the box.
    EXPECT_GE(reached, 1);

    // A line while riding: the bike's own dialogue camera, the bike held, then free again.
    auto* cams = engine::FindObjectOfType<EnableDialogueCamBasedOnQuest>(true);
    ASSERT_TRUE(cams && cams->bikeDialogueCam);
    career.Raise(QuestDialogueType::PLAYER, true, false);
    world.StepFrames(1);
    EXPECT_TRUE(cams->bikeDialogueCam->activeInHierarchy());
    // A kinematic body ignores forces, so the bike stays put while the line shows. Closing the
    // line has to undo this, or it could not be ridden on.
    EXPECT_TRUE(bikeBody->isKinematic());
    career.Raise(QuestDialogueType::PLAYER, false, false);
    world.StepFrames(1);
    EXPECT_FALSE(cams->bikeDialogueCam->activeSelf());
    EXPECT_FALSE(bikeBody->isKinematic());
    EXPECT_FLOAT_EQ(hud->alpha(), 1.0f);
    // This press also depends on the HUD having come back after the second conversation.
    press("BikeToRobot");
    EXPECT_EQ(players->playerState, PlayerManager::Player::robot);
}

class PlayerSwitchEndToEndTest : public engine::testing::ProgramRunner {
protected:
    // Hands the runner the program to start and a name prefix; the runner supplies the directory
    // and the Write, Run and Read helpers used below. The build has to define ROOFTOP_BINARY.
    PlayerSwitchEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-player-e2e-") {}
};

// Straight-line distance between two JSON positions, each an array of at least three numbers. For
// [10, 0, 5] and [13, 0, 9] the squares are 9, 0 and 16, which sum to 25 and give 5.
double Distance(const nlohmann::json& a, const nlohmann::json& b) {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) sum += std::pow(a[i].get<double>() - b[i].get<double>(), 2.0);
    return std::sqrt(sum);
}

TEST_F(PlayerSwitchEndToEndTest, ARideOnTheBikeLeavesTheHeroWhereItStoppedWithHisHealth) {
    // The throttle is held from 1.2 to 4.2, then released 1.3 before the tap that puts the hero
    // back on foot, so the bike can slow down first. Another 1.0 passes before quitting, which
    // lets the switch settle before the state is dumped.
    Write(dir / "ride.txt",
          "0 wait-scene \"OpenWorld 1\"\n"
          "1 tap GameplayCanvas/RobotToBike\n"
          "1.2 axis Vertical 1\n"
          "4.2 axis Vertical 0\n"
          "5.5 tap GameplayCanvas/BikeToRobot\n"
          "6.5 quit\n");
    // A second script that touches nothing. Its dump gives the hero's starting place and health,
    // so neither has to be written into the test.
    Write(dir / "still.txt", "0 wait-scene \"OpenWorld 1\"\n0.9 quit\n");
    ASSERT_EQ(Run("--scene \"OpenWorld 1\" --script " + (dir / "still.txt").string() + " --dump-state " +
                  (dir / "start.json").string()),
              0)
        << Read(dir / "out.txt");
    ASSERT_EQ(Run("--scene \"OpenWorld 1\" --script " + (dir / "ride.txt").string() + " --dump-state " +
                  (dir / "state.json").string()),
              0)
        << Read(dir / "out.txt");
    // With exceptions turned off, a parse failure gives a discarded value instead of throwing, and
    // the assertion below turns that into a normal test failure.
    const auto start = nlohmann::json::parse(Read(dir / "start.json"), nullptr, false);
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(start.is_discarded() || state.is_discarded());
    const auto& player = state["player"];
    ASSERT_TRUE(player.is_object()) << state.dump(2);
    EXPECT_EQ(player["kind"], "robot");
    EXPECT_EQ(player["camera"], "Main Camera");
    // The hero himself never walks in the script, so a shift of 5 or more must come from the ride.
    EXPECT_GE(Distance(player["hero"], start["player"]["hero"]), 5.0) << player.dump(2);
    // The health went from hero to bike and back; exact equality holds as long as neither
    // hand-over nor ride changes it.
    EXPECT_DOUBLE_EQ(player["heroHealth"].get<double>(), start["player"]["heroHealth"].get<double>());
}

}  // namespace
