// The active-player manager: the switch walk with its health hand-over, the in-car state, the hidden car's pose,
// the heal and the angle clamp.
#include <vector>

#include <gtest/gtest.h>

#include "city/CarController.h"
#include "city/CopCarTarget.h"
#include "city/CopVehicle.h"
#include "city/ZELMAR.h"
#include "city/DriveVehicleScript.h"
#include "city/WantedLevelManager.h"
#include "core/GlobalGameManager.h"
#include "core/Singleton.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hero/Health.h"
#include "hero/PlayerHealth.h"
#include "hero/PlayerManager.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/RotateRobotAfterDialogueContinuePressed.h"
#include "quests/mapPathCreator.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Player = PlayerManager::Player;

// Three players of differing kinds: the hero and the car carry QRV::Health, the bike a
// PlayerHealth. Their maxima (3000, 500, 1000) all differ, so a maximum copied along with the
// current value would be noticed.
class PlayerManagerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    PlayerManager* players = nullptr;
    GameObject* hero = nullptr;
    QRV::Health* heroHealth = nullptr;
    engine::Camera* heroCam = nullptr;
    GameObject* bike = nullptr;
    PlayerHealth* bikeHealth = nullptr;
    GameObject* car = nullptr;
    QRV::Health* carHealth = nullptr;
    GameObject* bikeStuff = nullptr;

    // Makes a list entry with a camera of its own, named so that a test can tell which entry's
    // camera became active.
    PlayerManager::PlayerData Entry(Player type, GameObject* player, const char* cameraName) {
        PlayerManager::PlayerData data;
        data.playerType = type;
        data.player = player;
        data.playerCamera = GameObject::Create(cameraName)->AddComponent<engine::Camera>();
        return data;
    }

    void SetUp() override {
        hero = GameObject::Create("Hero");
        heroHealth = hero->AddComponent<QRV::Health>();
        heroHealth->maxHealth = 3000.0f;
        heroCam = GameObject::Create("HeroCam")->AddComponent<engine::Camera>();
        bike = GameObject::Create("Bike");
        bikeHealth = bike->AddComponent<PlayerHealth>();
        bikeHealth->totalHealth = 1000.0f;
        car = GameObject::Create("Car");
        carHealth = car->AddComponent<QRV::Health>();
        carHealth->maxHealth = 500.0f;
        bikeStuff = GameObject::Create("BikeControls");
        bikeStuff->SetActive(false);

        players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        players->robot = hero;
        // A different camera from the one in the hero's list entry, which shows whether the
        // manager used this field or the list.
        players->robotCam = heroCam;
        players->playerDataList.push_back(Entry(Player::robot, hero, "RobotEntryCam"));
        players->playerDataList.push_back(Entry(Player::bike, bike, "BikeCam"));
        // The null beside the real object makes the switch cope with an empty slot in the list
        // while it turns things on and off.
        players->playerDataList.back().playerStuff = {bikeStuff, nullptr};
        players->playerDataList.push_back(Entry(Player::car, car, "CarCam"));
        // The manager is fully filled in before this frame, so its start code sees the hero, the
        // camera and the list.
        world.StepFrames(1);
    }
};

// Starting sets the current health to 2000 and leaves the maximum at 3000. It also takes the
// camera from robotCam, not from the hero's list entry.
TEST_F(PlayerManagerTest, StartsOnTheHeroAtTwoThousand) {
    EXPECT_EQ(players->playerState, Player::robot);
    EXPECT_EQ(players->currentPlayer.get(), &hero->transform());
    EXPECT_EQ(players->activeCamera.get(), heroCam);
    EXPECT_FLOAT_EQ(heroHealth->currentHealth, 2000.0f);
    EXPECT_FLOAT_EQ(heroHealth->maxHealth, 3000.0f) << "the maximum is not touched";
}

// A switch turns the chosen entry on and the others off, carries the current health over and puts
// the new player where the old one stood. Maxima stay with their owners.
TEST_F(PlayerManagerTest, HeroToBikeAndBackCarriesTheCurrentHealthBothWays) {
    hero->transform().SetPosition(Vector3(10, 0, 5));
    players->TTBike();
    EXPECT_EQ(players->playerState, Player::bike);
    EXPECT_TRUE(bike->activeSelf());
    EXPECT_TRUE(bikeStuff->activeSelf());
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(players->currentPlayer.get(), &bike->transform());
    EXPECT_EQ(players->activeCamera->gameObject().name(), "BikeCam");
    // 2000 is twice the bike's total of 1000: the hand-over copies the value without clamping it.
    EXPECT_FLOAT_EQ(bikeHealth->currentHealth, 2000.0f);
    const Vector3 at = bike->transform().position();
    EXPECT_NEAR(at.x, 10.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.0f, 1e-4f) << "placed a metre above the player it replaces";

    // An odd value that no default would give, so finding it on the hero proves that it came from
    // the bike.
    bikeHealth->currentHealth = 1234.0f;
    bike->transform().SetPosition(Vector3(40, 0, 5));
    players->TTRobot();
    EXPECT_EQ(players->playerState, Player::robot);
    EXPECT_TRUE(hero->activeSelf());
    EXPECT_FALSE(bike->activeSelf());
    EXPECT_FALSE(bikeStuff->activeSelf());
    EXPECT_FLOAT_EQ(heroHealth->currentHealth, 1234.0f);
    EXPECT_FLOAT_EQ(heroHealth->maxHealth, 3000.0f);
    EXPECT_FLOAT_EQ(bikeHealth->totalHealth, 1000.0f);
    EXPECT_NEAR(hero->transform().position().x, 40.0f, 1e-4f) << "the hero steps off where the bike stopped";

    // The car (a framework health) takes the hero's current value too.
    players->TTCar();
    // Again unclamped: 1234 arrives although this car's maximum is 500.
    EXPECT_FLOAT_EQ(carHealth->currentHealth, 1234.0f);
    EXPECT_FLOAT_EQ(carHealth->maxHealth, 500.0f);
}

// Entries are switched off even though none matches, so nothing in the list stays visible. The
// event still goes out once, carrying the camera and player from before, so listeners must not
// take it as proof that the player changed.
TEST_F(PlayerManagerTest, ATypeWithoutAnEntryLeavesEveryEntryOffAndKeepsCameraAndPlayer) {
    std::vector<std::pair<engine::Camera*, engine::Transform*>> raised;
    auto sub = PlayerManager::playerChangedEvent.Subscribe(
        [&](engine::Camera* cam, engine::Transform* player) { raised.emplace_back(cam, player); });
    players->EnablePlayer(Player::flyingCar);
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_FALSE(bike->activeSelf());
    EXPECT_FALSE(car->activeSelf());
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, heroCam);
    EXPECT_EQ(raised[0].second, &hero->transform());
}

TEST_F(PlayerManagerTest, InACarTheCarIsTheActivePlayerAndHidingKeepsItsLocalPose) {
    GameObject* traffic = GameObject::Create("TrafficCar");
    traffic->transform().SetLocalPosition(Vector3(3, 0.5f, -7));
    traffic->transform().SetLocalEulerAngles(Vector3(0, 75, 0));
    // This car is not in the player list; the event alone makes it the active vehicle, and the
    // active transform then comes from the vehicle and not from an entry.
    DriveVehicleScript::playerInVehicleEvent.Raise(true, &traffic->transform());
    EXPECT_EQ(players->playerState, Player::car);
    EXPECT_EQ(players->GetActivePlayerTransform(), &traffic->transform());

    players->EnableCurrentPlayer(false);
    EXPECT_FALSE(traffic->activeSelf());
    // Moved and turned while hidden, as a parent or script might do. Showing it again has to
    // restore the pose saved at hiding, (3, 0.5, -7) with a yaw of 75, and discard this one.
    traffic->transform().SetLocalPosition(Vector3(100, 100, 100));
    traffic->transform().SetLocalEulerAngles(Vector3(0, 10, 0));
    players->EnableCurrentPlayer(true);
    EXPECT_TRUE(traffic->activeSelf());
    EXPECT_NEAR(traffic->transform().localPosition().x, 3.0f, 1e-4f);
    EXPECT_NEAR(traffic->transform().localPosition().z, -7.0f, 1e-4f);
    EXPECT_NEAR(traffic->transform().localEulerAngles().y, 75.0f, 1e-3f);

    // Leaving clears the vehicle reference as well as the state; otherwise the active transform
    // could still lead to the car.
    DriveVehicleScript::playerInVehicleEvent.Raise(false, &traffic->transform());
    EXPECT_EQ(players->playerState, Player::robot);
    EXPECT_EQ(players->activePlayerVehicle.get(), nullptr);
    EXPECT_EQ(players->GetActivePlayerTransform(), &hero->transform());
}

TEST_F(PlayerManagerTest, EnableVehicleFreesTheDrivenCarsBodyOnlyWhenItCan) {
    // The first four flags set up the case; `expected` is the value returned and `freed` says
    // whether the body ends up movable. They differ for a drive-only car, which reports success
    // with its body left alone.
    struct Case {
        const char* name;
        bool enable, withVehicle, driveOnly, frozen;
        bool expected, freed;
    };
    const Case cases[] = {
        {"asked to disable", false, true, false, true, false, false},
        {"no vehicle", true, false, false, true, false, false},
        {"drive-only: body untouched", true, true, true, true, true, false},
        {"no constraints", true, true, false, false, false, false},
        {"frozen body freed", true, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new car per case, so a body freed in one row cannot influence the next.
        GameObject* traffic = GameObject::Create("TrafficCar");
        auto* body = traffic->AddComponent<engine::Rigidbody>();
        // Kinematic in all rows, including the one without constraints. That row must stay
        // kinematic, which shows that lacking constraints ends the call early and does not count
        // as already free.
        body->SetIsKinematic(true);
        body->SetConstraints(c.frozen ? engine::FreezeAll : 0);
        traffic->AddComponent<CarController>()->driveOnlyVehicle = c.driveOnly;
        players->playerState = Player::car;
        // In the "no vehicle" row the car exists but is not handed to the manager, so its body has
        // to stay as it was.
        players->activePlayerVehicle = c.withVehicle ? traffic : nullptr;
        EXPECT_EQ(players->EnableVehicle(c.enable), c.expected);
        // Free means both things at once: no constraints left and not kinematic. Undoing one of
        // them would still leave the car stuck.
        EXPECT_EQ(body->constraints() == 0 && !body->isKinematic(), c.freed);
    }
}

TEST_F(PlayerManagerTest, TheHealMendsWhicheverHealthTheCurrentPlayerCarries) {
    // 5000 against 2000 leaves 0, not -3000: this health stops at zero, unlike the bike's
    // PlayerHealth.
    heroHealth->ApplyDamage(5000.0f, false, Vector3());
    ASSERT_FLOAT_EQ(heroHealth->currentHealth, 0.0f);
    players->HealCurrentPlayer();
    EXPECT_FLOAT_EQ(heroHealth->currentHealth, 3000.0f) << "the hero by his own heal, so he can be hurt again";
    // 3000 - 100 = 2900. Writing the current value directly would pass the check above but could
    // leave him marked dead, and this damage would then be ignored.
    heroHealth->ApplyDamage(100.0f, false, Vector3());
    EXPECT_FLOAT_EQ(heroHealth->currentHealth, 2900.0f);

    players->TTBike();
    players->HealCurrentPlayer();
    // The bike's heal is a fixed amount that does not depend on its total of 1000.
    EXPECT_FLOAT_EQ(bikeHealth->currentHealth, 20000.0f);

    // The current player is replaced by an object with neither kind of health, which the heal has
    // to tolerate.
    players->currentPlayer = &GameObject::Create("NoHealth")->transform();
    players->HealCurrentPlayer();  // skipped, no failure
}

TEST_F(PlayerManagerTest, CopsFollowASwitchOnlyInTheOpenWorldAndOnlyForWantedEntries) {
    // The two outcomes are kept apart because they depend on different things: the cop car target
    // moves for a wanted entry in either mode, whereas the chasing cops turn just in the open
    // world.
    struct Case {
        CurrentMode mode;
        bool wanted;
        bool targetMoves;
        bool copsTurn;
    };
    // A child of the bike, so the two results can be told apart: the manager's target becomes this
    // seat, while the chase is pointed at the bike object itself.
    GameObject* seat = GameObject::Create("BikeSeat", &bike->transform());
    bike->AddComponent<CopCarTarget>()->target = &seat->transform();
    auto* police = GameObject::Create("Police")->AddComponent<WantedLevelManager>();
    GameObject* copCar = GameObject::Create("CopCar");
    police->spawnedCopVehicles.emplace_back(copCar->AddComponent<CopVehicle>());
    auto* chase = copCar->AddComponent<ZELMAR>();
    auto* game = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
    // The manager reads the game mode through the singleton, so the mode set in the loop counts
    // only if this object is that instance.
    ASSERT_EQ(Singleton<GlobalGameManager>::Instance(), game);
    for (const Case c : {Case{CurrentMode::OPENWORLD, true, true, true}, Case{CurrentMode::CAREER, true, true, false},
                         Case{CurrentMode::OPENWORLD, false, false, false}}) {
        // Going back to the hero and clearing both targets gives every case the same start, so a
        // target found afterwards was set by the switch to the bike.
        players->TTRobot();
        players->activeCopCarTarget = nullptr;
        chase->policeAddons.Target = nullptr;
        game->currentGameMode = c.mode;
        // Index 1 is the bike, by the order in which the fixture filled the list.
        players->playerDataList[1].EnableWantedLevelForPlayer = c.wanted;
        players->TTBike();
        EXPECT_EQ(players->activeCopCarTarget.get() == &seat->transform(), c.targetMoves);
        EXPECT_EQ(chase->policeAddons.Target.get() == bike, c.copsTurn);
    }
}

TEST_F(PlayerManagerTest, TheOlderSwitchCarriesHealthButLeavesTheActivePlayerAndTheEvent) {
    // The older switch works from these two fields, not from the player list, and the fixture
    // leaves them unset.
    players->bike = bike;
    players->bikeStuff = {bikeStuff};
    int raised = 0;
    auto changed = PlayerManager::playerChangedEvent.Subscribe([&](engine::Camera*, engine::Transform*) { ++raised; });
    heroHealth->currentHealth = 1234.0f;
    // The same call goes both ways, choosing by the present state: from the hero to the bike here,
    // and back to the hero below. Each time the current health goes along, 1234 out and 700 back.
    players->TransforPlayer();
    EXPECT_EQ(players->playerState, Player::bike);
    EXPECT_FLOAT_EQ(bikeHealth->currentHealth, 1234.0f);
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_TRUE(bikeStuff->activeSelf());
    EXPECT_EQ(players->currentPlayer.get(), &bike->transform());
    // currentPlayer and activePlayer part ways after this switch, so code that needs the one being
    // ridden should not read activePlayer here.
    EXPECT_EQ(players->activePlayer.get(), &hero->transform()) << "the older switch does not move activePlayer";
    bikeHealth->currentHealth = 700.0f;
    players->TransforPlayer();
    EXPECT_EQ(players->playerState, Player::robot);
    EXPECT_FLOAT_EQ(heroHealth->currentHealth, 700.0f);
    EXPECT_FLOAT_EQ(heroHealth->maxHealth, 3000.0f);
    EXPECT_FALSE(bike->activeSelf());
    EXPECT_FALSE(bikeStuff->activeSelf());
    EXPECT_EQ(players->activeCamera.get(), heroCam);
    // Neither direction raised the change event, so its listeners learn nothing of this kind of
    // switch.
    EXPECT_EQ(raised, 0);
}

TEST_F(PlayerManagerTest, MovementIsReleasedOnFootOnlyAndAQuestFreesTheBike) {
    auto* sprint = GameObject::Create("Sprint")->AddComponent<engine::ButtonHandler>();
    sprint->buttonName = "Sprint";
    players->sprintButton = sprint;
    for (const Player state : {Player::bike, Player::robot}) {
        // Holds the button down again for each state, and the frame lets the input register it, so
        // a release afterwards is the work of the call under test.
        sprint->SetDownState();
        world.StepFrames(1);
        players->playerState = state;
        players->DisableRobotMovement(true, nullptr);
        world.StepFrames(1);
        // On the bike the button is still held after the call; on foot it has been let go.
        EXPECT_EQ(engine::Input::GetButton("Sprint"), state != Player::robot) << PlayerManager::PlayerName(state);
    }
    // Assigned after the manager has started, so the bike is looked up when the quest event
    // arrives and not remembered from the start. The event's null argument has to be accepted too.
    players->bike = bike;
    auto* body = bike->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    QuestManagerScriptCareerMode::QuestCompleteEvent.Raise(nullptr);
    EXPECT_FALSE(body->isKinematic());
}

// Two paths lead to the same turn: a route whose end carries the rotate component waits for the
// continue button, and a route without it turns the hero at once.
TEST_F(PlayerManagerTest, ARouteThatAsksForATurnTurnsTheHeroAtTheFirstContinueOnly) {
    auto* game = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
    game->currentGameMode = CurrentMode::OPENWORLD;
    game->currentQuestMode = SelectedQuestMode::OPENWORLD;  // no career quest selected
    auto* quests = GameObject::Create("QuestManager")->AddComponent<QuestManagerScript>();
    auto* button = GameObject::CreateWith<engine::ui::RectTransform>("Continue")->AddComponent<engine::ui::Button>();
    // Set before the frame below, so the button is in place when the components start.
    quests->questUI.dialogueContinueButton = button;
    auto* route = GameObject::Create("Route")->AddComponent<mapPathCreator>();
    GameObject* target = GameObject::Create("RouteTarget");
    target->AddComponent<RotateRobotAfterDialogueContinuePressed>();
    route->EndTransform = &target->transform();
    auto* line = GameObject::Create("RoadLine")->AddComponent<engine::LineRenderer>();
    // The second point lies along x but 5 higher. The turn ignores the height, so the hero ends up
    // facing along x without tilting; left in, it would give a forward x of about 0.89 and fail
    // the 0.99 check.
    line->SetPositions({Vector3(0, 0, 0), Vector3(10, 5, 0)});
    world.StepFrames(1);
    const auto facing = [&] { return hero->transform().forward(); };

    mapPathCreator::pathCalculationStartedEvent.Raise(true, line);
    EXPECT_GT(facing().z, 0.99f) << "no turn before the dialogue is continued";
    button->onClick.Invoke();
    EXPECT_GT(facing().x, 0.99f) << "turned toward the route's second point, level";
    // Facing forward again, so another turn would show. The second press finds the request already
    // used up.
    hero->transform().SetRotation(engine::Quaternion::identity);
    button->onClick.Invoke();
    EXPECT_GT(facing().z, 0.99f) << "a second press does not turn him again";

    // The hero still looks along z from the reset, so a turn seen here comes from this event. No
    // button is pressed in between.
    route->EndTransform = &GameObject::Create("PlainTarget")->transform();
    mapPathCreator::pathCalculationStartedEvent.Raise(true, line);
    EXPECT_GT(facing().x, 0.99f) << "without the ask the turn is at once";
}

// An angle outside the range is first shifted by a full turn toward it: 350 lies above 60 and
// becomes -10, which fits. If the shifted angle is still outside, the nearer bound wins: 200
// becomes -160, which is 100 from -60 but 220 from 60.
TEST(PlayerManagerClampAngle, WrapsThenClampsToTheNearerBound) {
    struct Case {
        float angle, min, max, expected;
    };
    const Case cases[] = {
        {10, -60, 60, 10},     // inside
        {350, -60, 60, -10},   // wrapped down into range
        {200, -60, 60, -60},   // wrapped to -160, nearer -60
        {-300, 10, 80, 60},    // wrapped up to 60
        {100, 10, 80, 80},     // still outside after +360: 460 ~ 100, nearer 80
        {5, 10, 80, 10},       // 365 ~ 5, nearer 10
        {90, -90, -10, -10},   // both negative: plain nearer bound (90 is 100 from -10, 180 from -90)
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlayerManager::ClampAngle(c.angle, c.min, c.max), c.expected)
            << c.angle << " in [" << c.min << ", " << c.max << "]";
}

}  // namespace
