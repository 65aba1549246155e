// The quest givers and the quest world glue: which quest the givers announce, hiding them during a quest, the
// start pop-up, the headquarters arrival, the abort text, the in-car message and the far quest places.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/DriveVehicleScript.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "hero/PlayerManager.h"
#include "quests/CareerModeMission.h"
#include "quests/CareerModeMissionManager.h"
#include "quests/DisableObjectIfLocationsNotFar.h"
#include "quests/EnableDisableQuestGiversIfQuestActive.h"
#include "quests/HeadQuartersLocationTriggered.h"
#include "quests/InvokeGivenEventWhenInCar.h"
#include "quests/MapBasedQuestManager.h"
#include "quests/MapIcon_Quest.h"
#include "quests/QuestGiverTrigger.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestMessageBus.h"
#include "quests/ShowTextOnQuestAborted.h"
#include "quests/StartQuestFromTriggerScript.h"
#include "quests/UpdateQuestGiversBasedOnMode.h"
#include "quests/UpdateQuestNearFarLocations.h"
#include "tests/quests/QuestTestKit.h"

namespace {

using engine::GameObject;
using quest_test::MakeButton;
using quest_test::MakeText;

// The icon and the trigger sit on separate children, so the component under test and Announced
// both have to look below the giver's root to find them.
GameObject* Giver(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    GameObject::Create("Icon", &go->transform())->AddComponent<MapIcon_Quest>();
    GameObject::Create("Trigger", &go->transform())->AddComponent<QuestGiverTrigger>();
    return go;
}

// Six open-world quests; two open-world givers; entry k of the giver information carries id 100 + k.
struct GiverScene {
    quest_test::QuestScene quests;
    UpdateQuestGiversBasedOnMode* byMode = nullptr;
    std::vector<GameObject*> givers;

    // The preferences are written before anything is built, so whatever reads the stored index
    // during building or activation sees storedIndex. The glue object stays inactive while its two
    // lists are filled and is switched on after the quest scene; the one frame at the end lets it
    // announce before a test looks.
    void Build(engine::testing::World& world, int storedIndex) {
        engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
        engine::PlayerPrefs::SetInt(TQConstants::CURRENT_QUEST_INDEX, storedIndex);
        quests.Build(6);
        givers = {Giver("GiverA"), Giver("GiverB")};
        GameObject* glue = GameObject::Create("QuestGivers");
        glue->SetActive(false);
        byMode = glue->AddComponent<UpdateQuestGiversBasedOnMode>();
        for (GameObject* g : givers) byMode->openWorldQuestGivers.emplace_back(g);
        // Ids start at 100 so that an id cannot be mistaken for a list index: entry 4 must show up
        // as 104, and a bare 4 would fail the comparison.
        for (int k = 0; k < 6; ++k) byMode->allQuestInfo.push_back({{100 + k, SelectedQuestMode::OPENWORLD}, {}});
        quests.Activate(world);
        glue->SetActive(true);
        world.StepFrames(1);
    }
    // The id every giver announces on its icon and its trigger; -1 when they differ.
    int Announced() const {
        // -2 means no giver has been looked at yet, which keeps the first giver from being
        // compared with a previous one. It is also what comes back when the list of givers is
        // empty, so neither negative result can equal an expected id of 100 or more.
        int id = -2;
        for (GameObject* g : givers) {
            const int icon = g->GetComponentInChildren<MapIcon_Quest>()->idAndModeInfo.questID;
            const int trigger = g->GetComponentInChildren<QuestGiverTrigger>()->questInfo.questID;
            if (icon != trigger || (id != -2 && id != icon)) return -1;
            id = icon;
        }
        return id;
    }
};

// The scene is a base class and the world a member, so the world is constructed after the scene
// and destroyed before it. The givers are therefore created in Build, which a test calls once the
// world exists, and not in a constructor.
class GiverTest : public ::testing::Test, public GiverScene {
protected:
    engine::testing::World world;
};

TEST(GiverAnnounceTest, TheStoredIndexPicksTheAnnouncedEntry) {
    // The announced entry is one below the stored index, held at 0: stored 5 gives entry 4 and id
    // 104, stored 1 gives entry 0, and stored 0 also gives entry 0 instead of -1. Each row gets
    // its own world and scene, because the index is stored before the scene is built.
    for (const auto& [stored, entry] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {5, 4}}) {
        SCOPED_TRACE("stored index " + std::to_string(stored));
        engine::testing::World fresh;
        GiverScene scene;
        scene.Build(fresh, stored);
        EXPECT_EQ(scene.Announced(), 100 + entry);
    }
}

// The completion event is raised directly with a quest whose number is changed between rows, so no
// quest is played. The rows share one scene and build on each other: quest 3 leaves entry 2
// announced, and quest 6, the last of six, must leave that 2 in place. Reordering the rows would
// change the expected values.
TEST_F(GiverTest, ACompletedQuestMovesTheGiversOnFromTheSecond) {
    Build(world, 0);
    GameObject* holder = GameObject::Create("Done");
    holder->SetActive(false);
    auto* quest = holder->AddComponent<QuestScript>();
    // questNumber -> the entry announced afterwards (the first quest and the last change nothing).
    for (const auto& [number, entry] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {6, 2}}) {
        quest->questNumber = number;
        QuestManagerScript::QuestCompleteEvent.Raise(quest);
        EXPECT_EQ(Announced(), 100 + entry) << "after quest " << number;
    }
}

// One open-world giver, one career giver whose mission owns a marker, and the component that hides
// them. The mission is also the manager's current one, which is what lets a career quest be
// matched to its own giver.
struct HidingScene {
    GameObject* openWorldGiver = nullptr;
    GameObject* careerGiver = nullptr;
    GameObject* marker = nullptr;
    CareerModeMissionManager* missions = nullptr;
    EnableDisableQuestGiversIfQuestActive* hiding = nullptr;

    void Build(engine::testing::World& world, CurrentMode mode) {
        auto* global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        // The mode is set before the hiding component exists, since that component switches itself
        // off in career mode by the end of the frame stepped below.
        global->currentGameMode = mode;
        openWorldGiver = GameObject::Create("OpenWorldGiver");
        careerGiver = GameObject::Create("CareerGiver");
        auto* mission = careerGiver->AddComponent<CareerModeMission>();
        marker = GameObject::Create("Marker");
        // The marker starts inactive, so finding it active later proves that an event switched it
        // on.
        marker->SetActive(false);
        mission->targetLocationTransform = &marker->transform();
        missions = GameObject::Create("Missions")->AddComponent<CareerModeMissionManager>();
        missions->currentMission = mission;
        GameObject* glue = GameObject::Create("Hiding");
        hiding = glue->AddComponent<EnableDisableQuestGiversIfQuestActive>();
        // The null entry makes each pass over the list meet an empty slot between hiding and
        // showing the real givers.
        hiding->allQuestGivers = {openWorldGiver, careerGiver, nullptr};
        world.StepFrames(1);
    }
};

TEST(GiverHidingTest, GiversHideFromAQuestStartToItsEndInEitherMode) {
    engine::testing::World world;
    HidingScene s;
    s.Build(world, CurrentMode::OPENWORLD);
    // The events carry a null quest here and below: hiding and showing depend on which event is
    // raised, not on the quest it brings.
    QuestManagerScript::QuestStartEventDelegate.Raise(nullptr);
    EXPECT_FALSE(s.openWorldGiver->activeSelf());
    EXPECT_FALSE(s.careerGiver->activeSelf());
    QuestManagerScript::QuestCompleteEvent.Raise(nullptr);
    EXPECT_TRUE(s.openWorldGiver->activeSelf());
    EXPECT_TRUE(s.careerGiver->activeSelf());
    EXPECT_TRUE(s.marker->activeSelf()) << "a career giver's marker comes back with it";

    // A career quest keeps its own giver in view; its abort brings the rest back.
    s.marker->SetActive(false);
    // The marker was switched off again just above, so its being active after the abort comes from
    // the events raised here and not from the earlier completion.
    QuestManagerScriptCareerMode::QuestStartEventDelegate.Raise(nullptr);
    EXPECT_FALSE(s.openWorldGiver->activeSelf());
    EXPECT_TRUE(s.careerGiver->activeSelf());
    QuestManagerScriptCareerMode::OnQuestAbortedEvent.Raise(nullptr);
    EXPECT_TRUE(s.openWorldGiver->activeSelf());
    EXPECT_TRUE(s.marker->activeSelf());
    QuestManagerScript::QuestStartEventDelegate.Raise(nullptr);
    // The open-world manager has its own abort event, separate from the career manager's raised
    // above, so the return of the givers is checked for both.
    QuestManagerScript::OnQuestAbortedEvent.Raise(nullptr);
    EXPECT_TRUE(s.openWorldGiver->activeSelf());
}

// The component has already gone inactive during the frame stepped in Build. The start event
// raised afterwards must then leave the open-world giver visible, which shows that switching off
// also ends its reaction to events.
TEST(GiverHidingTest, InCareerModeItSwitchesItselfOff) {
    engine::testing::World world;
    HidingScene s;
    s.Build(world, CurrentMode::CAREER);
    EXPECT_FALSE(s.hiding->gameObject().activeSelf());
    QuestManagerScript::QuestStartEventDelegate.Raise(nullptr);
    EXPECT_TRUE(s.openWorldGiver->activeSelf());
}

// The pop-up with the browser it starts through, three open-world quests and a giver trigger at the origin.
class GiverPopupTest : public ::testing::Test {
protected:
    engine::testing::World world;
    quest_test::QuestScene quests;
    MapBasedQuestManager* browser = nullptr;
    StartQuestFromTriggerScript* popup = nullptr;
    QuestGiverTrigger* trigger = nullptr;

    void SetUp() override {
        engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
        quests.Build(3);
        browser = GameObject::Create("Browser")->AddComponent<MapBasedQuestManager>();
        // The numbers run from 1 to 3 and each name carries its number, so the text in the pop-up
        // tells which quest was looked up. The objects are inactive, as they serve as entries of
        // the browser's list and are not running quests.
        for (int n = 1; n <= 3; ++n) {
            GameObject* go = GameObject::Create("Book");
            go->SetActive(false);
            auto* quest = go->AddComponent<QuestScript>();
            quest->questNumber = n;
            quest->questName = "QUEST " + std::to_string(n);
            browser->mapQuestUI.openWorldQuests.emplace_back(quest);
        }
        GameObject* ui = GameObject::Create("PopupPanel");
        // The panel begins hidden, so the first check in the test can tell that a hero standing
        // far away does not open it.
        ui->SetActive(false);
        popup = GameObject::Create("Popup")->AddComponent<StartQuestFromTriggerScript>();
        popup->startQuestUI = ui;
        popup->qestName = MakeText("Name");
        popup->questImage = GameObject::CreateWith<engine::ui::RectTransform>("Image")->AddComponent<engine::ui::Image>();
        popup->startQuestButton = MakeButton("Start");
        GameObject* zone = GameObject::Create("GiverTrigger");
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        // The zone is 4 m deep, which leaves a hero at z 10 well outside and puts one at z 0
        // inside. The test enters and leaves by switching between these two positions.
        box->SetSize({4, 3, 4});
        trigger = zone->AddComponent<QuestGiverTrigger>();
        // Id 2 is neither the first nor the last of the three quests, so a pop-up that ignored the
        // id and took an end of the list would show the wrong name.
        trigger->questInfo = {2, SelectedQuestMode::OPENWORLD};
        auto sprite = std::make_shared<engine::ui::Sprite>();
        sprite->name = "tower";
        trigger->spriteInfo.defaultSprite = sprite;
        quests.Activate(world);
    }
};

TEST_F(GiverPopupTest, WalkingInOffersTheQuestAndItsStartButtonStartsIt) {
    GameObject* hero = GameObject::Create("Hero");
    hero->SetTag("Player");
    hero->transform().SetPosition({0, 1, 10});
    hero->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
    // A kinematic body is not moved by gravity or forces, so the hero stays exactly where the test
    // puts him.
    hero->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    world.StepFrames(2);
    EXPECT_FALSE(popup->startQuestUI->activeSelf());
    hero->transform().SetPosition({0, 1, 0});
    // The overlap is noticed while frames run, not when the position is set, so each move is
    // followed by a few frames before the panel is checked.
    world.StepFrames(3);
    ASSERT_TRUE(popup->startQuestUI->activeSelf());
    EXPECT_EQ(popup->qestName->text, "QUEST 2");
    EXPECT_EQ(popup->questImage->sprite.name, "tower");
    EXPECT_EQ(browser->idAndModeInfo.questID, 2);

    hero->transform().SetPosition({0, 1, 10});
    world.StepFrames(3);
    EXPECT_FALSE(popup->startQuestUI->activeSelf()) << "leaving hides it";
    hero->transform().SetPosition({0, 1, 0});
    world.StepFrames(3);
    ASSERT_TRUE(popup->startQuestUI->activeSelf());
    // The start button leads into the quest's dialogue, and its continue button has to be tapped
    // twice before the quest becomes active. Only then do the frames below show the manager's
    // index, the hidden panel and the browser's active flag.
    quest_test::Tap(popup->startQuestButton.get());
    quest_test::Tap(quests.manager->questUI.dialogueContinueButton.get());
    quest_test::Tap(quests.manager->questUI.dialogueContinueButton.get());
    world.StepFrames(2);
    EXPECT_EQ(quests.manager->currentQuestGiverIndex, 1) << "map id 2 is the manager's quest 1";
    EXPECT_TRUE(quests.manager->activeCustomQuest);
    EXPECT_FALSE(popup->startQuestUI->activeSelf()) << "the quest's object being enabled hides it";
    EXPECT_TRUE(browser->isQuestActive);
}

// A hero, a bike, a car and the HUD buttons that the arrival code waits on. The cut scene itself
// is replaced by a counter, so a test can tell whether it started and how many times.
struct ArrivalScene {
    quest_test::QuestScene quests;
    PlayerManager* players = nullptr;
    UIManager* ui = nullptr;
    HeadQuartersLocationTriggered* hq = nullptr;
    GameObject* hero = nullptr;
    GameObject* bike = nullptr;
    GameObject* car = nullptr;
    int cutscenes = 0;

    void Build(engine::testing::World& world, PlayerKind state, bool withCar) {
        quests.Build(1);
        ui = GameObject::Create("HUD")->AddComponent<UIManager>();
        ui->bikeControls = GameObject::Create("BikeControls");
        ui->carControls = GameObject::Create("CarControls");
        ui->getInOutCarBtn = &MakeButton("GetInOut")->gameObject();
        ui->transformBikeToRobotBtn = &MakeButton("BikeToRobot")->gameObject();
        players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        players->testing = true;
        hero = GameObject::Create("Hero");
        bike = GameObject::Create("Bike");
        bike->AddComponent<engine::Rigidbody>();
        car = GameObject::Create("Car");
        car->AddComponent<engine::Rigidbody>();
        players->robot = hero;
        players->bike = bike;
        hq = GameObject::Create("HQ")->AddComponent<HeadQuartersLocationTriggered>();
        // The listener captures this, so the scene must stay at the same address after Build and
        // outlive any later call of the event.
        hq->eventOnTrigger.AddListener([this] { ++cutscenes; });
        quests.Activate(world);
        // The player's state and vehicle are written after activation, so nothing that runs while
        // the scene is activated can overwrite them. Without withCar the driven vehicle is not
        // set, even when the state says car.
        players->playerState = state;
        if (withCar) players->activePlayerVehicle = car;
    }
    // The result is dereferenced unchecked, so the object passed in must carry a Button, as the
    // two made by MakeButton in Build do.
    engine::ui::Button& Button(engine::GameObject* go) { return *go->GetComponent<engine::ui::Button>(); }
    std::string Heading() const { return quests.manager->questUI.headingText->text; }
};

TEST(HeadQuartersTest, OnFootTheCutSceneStartsAtOnceAndTheHeroGoesASecondLater) {
    engine::testing::World world;
    ArrivalScene s;
    s.Build(world, PlayerKind::robot, false);
    s.hq->LocationTriggered();
    EXPECT_EQ(s.cutscenes, 1);
    // The two steps bracket the delay: at 0.9 s the hero is still there, at 1.1 s he is gone.
    world.AdvanceSeconds(0.9f);
    EXPECT_TRUE(s.hero->activeSelf());
    world.AdvanceSeconds(0.2f);
    EXPECT_FALSE(s.hero->activeSelf());
    s.hq->EnableRobot();
    // EnableRobot need not bring the hero back at once; the check allows it up to 1.6 s.
    world.AdvanceSeconds(1.6f);
    EXPECT_TRUE(s.hero->activeSelf());
}

// Two arrivals followed by two taps could start the cut scene up to four times if each arrival
// added a listener that stayed. The expected count of 1 means that the second arrival adds nothing
// and that the first tap uses the listener up.
TEST(HeadQuartersTest, OnTheBikeItFreezesTheBikeAndWaitsForBikeToRobotOnceHoweverOftenHeArrives) {
    engine::testing::World world;
    ArrivalScene s;
    s.Build(world, PlayerKind::bike, false);
    s.hq->LocationTriggered();
    s.hq->LocationTriggered();
    EXPECT_EQ(s.Heading(), "GET OFF BIKE");
    EXPECT_TRUE(s.bike->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(s.ui->bikeControls->activeSelf());
    EXPECT_EQ(s.cutscenes, 0);
    s.Button(s.ui->transformBikeToRobotBtn.get()).onClick.Invoke();
    s.Button(s.ui->transformBikeToRobotBtn.get()).onClick.Invoke();
    EXPECT_EQ(s.cutscenes, 1);
    // The second before the hero disappears counts from the tap, not from the arrival.
    world.AdvanceSeconds(1.1f);
    EXPECT_FALSE(s.hero->activeSelf());
}

TEST(HeadQuartersTest, InACarItWaitsUntilTheHeroHasLeftIt) {
    engine::testing::World world;
    ArrivalScene s;
    s.Build(world, PlayerKind::car, true);
    // Being seated is expressed by the hero's transform being a child of the car's, and this is
    // the condition the arrival code watches.
    s.hero->transform().SetParent(&s.car->transform(), true);
    s.hq->LocationTriggered();
    EXPECT_EQ(s.Heading(), "GET OFF CAR");
    EXPECT_TRUE(s.car->GetComponent<engine::Rigidbody>()->isKinematic());
    // The button alone is not enough: after it is pressed the hero is still parented to the car,
    // and three frames pass without a cut scene. Unparenting him below is what lets it start.
    s.Button(s.ui->getInOutCarBtn.get()).onClick.Invoke();
    world.StepFrames(3);
    EXPECT_EQ(s.cutscenes, 0) << "still seated";
    s.hero->transform().SetParent(nullptr, true);
    world.StepFrames(2);
    EXPECT_EQ(s.cutscenes, 1);
    // Only two frames have passed since he left the car, so here the hero is hidden without the
    // one-second wait of the arrival on foot.
    EXPECT_FALSE(s.hero->activeSelf());
}

TEST(HeadQuartersTest, ACarStateWithoutADrivenCarOrAnotherStateDoesNothing) {
    // The first state names a car while no driven vehicle is set, the second has no arrival
    // handling of its own. Both must leave the heading empty, the hero visible and the car
    // controls on, even after the 1.5 s in which an arrival on foot would have hidden him.
    for (PlayerKind state : {PlayerKind::car, PlayerKind::flyingCar}) {
        engine::testing::World world;
        ArrivalScene s;
        s.Build(world, state, false);
        s.hq->LocationTriggered();
        world.AdvanceSeconds(1.5f);
        EXPECT_EQ(s.cutscenes, 0);
        EXPECT_EQ(s.Heading(), "");
        EXPECT_TRUE(s.hero->activeSelf());
        EXPECT_TRUE(s.ui->carControls->activeSelf());
    }
}

TEST(QuestWorldTextTest, AnAbortedQuestIsNamedAsFailedAndAStartedOneInGreen) {
    engine::testing::World world;
    auto* global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
    global->currentGameMode = CurrentMode::OPENWORLD;
    auto* sign = GameObject::Create("Sign")->AddComponent<ShowTextOnQuestAborted>();
    sign->textToShow = MakeText("Text");
    sign->textToShow->gameObject().SetActive(false);
    GameObject* holder = GameObject::Create("Quest");
    holder->SetActive(false);
    auto* quest = holder->AddComponent<QuestScript>();
    world.StepFrames(1);
    // The mode is open world while the event is the career manager's, and the sign still answers
    // it. The quest's name is not set in this test, so the expected text rests on what an
    // untouched quest supplies.
    QuestManagerScriptCareerMode::OnQuestAbortedEvent.Raise(quest);
    EXPECT_EQ(sign->textToShow->text, "VAN DESTROYER FAILED!");
    EXPECT_TRUE(sign->textToShow->gameObject().activeSelf());
    // The started text is asked for by a direct call, not through an event, and replaces the
    // failure text on the same label.
    sign->ShowStartedText(quest);
    EXPECT_EQ(sign->textToShow->text, "VAN DESTROYER STARTED!");
    EXPECT_EQ(sign->textToShow->color, engine::Color(0, 1, 0, 1));
}

TEST(InCarMessageTest, TheMessageGoesOnEverySeatedFrameAndTheCallbacksOncePerSeating) {
    engine::testing::World world;
    GameObject* car = GameObject::Create("QuestCar");
    auto* inCar = car->AddComponent<InvokeGivenEventWhenInCar>();
    GameObject* other = GameObject::Create("OtherCar");
    int invoked = 0;
    inCar->eventToInvoke.AddListener([&] { ++invoked; });
    std::vector<std::string> sent;
    // The handler refers to sent, which is declared before the subscription and so is destroyed
    // after it.
    auto sub = QuestMessageBus::messageSentEvent.Subscribe(nullptr, [&](const std::string& m) { sent.push_back(m); });
    world.StepFrames(1);
    // The event is raised three times for one seating, as happens when it is sent each frame:
    // three messages go out but the callbacks run once. The raise for the other car adds neither,
    // because its transform is not this component's own.
    for (int i = 0; i < 3; ++i) DriveVehicleScript::playerInVehicleEvent.Raise(true, &car->transform());
    DriveVehicleScript::playerInVehicleEvent.Raise(true, &other->transform());
    EXPECT_EQ(sent, (std::vector<std::string>{"In:Car", "In:Car", "In:Car"}));
    EXPECT_EQ(invoked, 1);
    // Leaving re-arms the callbacks and sends no message itself. The next seating therefore brings
    // the invocations to 2 and the messages from 3 to 4.
    DriveVehicleScript::playerInVehicleEvent.Raise(false, &car->transform());
    DriveVehicleScript::playerInVehicleEvent.Raise(true, &car->transform());
    EXPECT_EQ(invoked, 2);
    EXPECT_EQ(sent.size(), 4u);
}

TEST(FarQuestPlacesTest, TheTuningMovesTheQuestToItsFarPlacesOrHidesTheFarOnlyObjects) {
    for (bool far : {false, true}) {
        SCOPED_TRACE(far ? "far" : "near");
        engine::testing::World world;
        auto* global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        // The flag is set before the far-only object and the quest are made, since both decide by
        // it what to do: in the near pass the object goes inactive, in the far pass it stays.
        global->areLocationsFar = far;
        GameObject* farOnly = GameObject::Create("FarOnly");
        farOnly->AddComponent<DisableObjectIfLocationsNotFar>();
        auto* places = GameObject::Create("FarPlaces")->AddComponent<QuestPositions>();
        GameObject* farTarget = GameObject::Create("FarTarget");
        farTarget->transform().SetPosition({300, 0, 40});
        places->targetLocationPos = &farTarget->transform();
        world.StepFrames(1);
        GameObject* questObject = GameObject::Create("Quest");
        // The quest object is kept inactive while its parts are wired together, and Awake is then
        // called by hand once the target and the far places are assigned. Calling it earlier would
        // find those fields empty.
        questObject->SetActive(false);
        auto* quest = questObject->AddComponent<QuestScript>();
        GameObject* target = GameObject::Create("Target", &questObject->transform());
        target->transform().SetPosition({10, 0, 10});
        auto* relocate = questObject->AddComponent<UpdateQuestNearFarLocations>();
        relocate->targetLocation = &target->transform();
        relocate->questPositionsFar = places;
        relocate->Awake();
        EXPECT_EQ(quest->locationIsFar, far);
        // The near target stands at x 10 and the far one at x 300, so the x coordinate alone tells
        // whether the target was moved.
        EXPECT_FLOAT_EQ(target->transform().position().x, far ? 300.0f : 10.0f);
        EXPECT_EQ(farOnly->activeSelf(), far);
    }
}

}  // namespace
