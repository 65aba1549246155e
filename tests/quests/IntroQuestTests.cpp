// The intro phone-call quest: the ring, reject and accept, the ad panel, the way through its steps to the
// closing fade, and the phone button's pulse on later starts.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "city/DriveVehicles.h"
#include "city/GetInOutVehicleManager.h"
#include "core/GamePlayManager.h"
#include "core/NewArrow.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/hudmarker/HudMarkerTarget.h"
#include "quests/IntroQuestCarCheckpoint.h"
#include "quests/IntroQuestCheckpoint.h"
#include "quests/QuestObjects.h"
#include "quests/QuestsManager.h"
#include "services/InterstitialAdCycler.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
// SetUp registers the builder under this name, and the tests load the scene again through it.
constexpr const char* kScene = "IntroQuestScene";

// Builds the whole intro scene in code and keeps plain pointers to the parts that the tests touch.
// The pointers belong to one load of the scene; the next load replaces the struct with a fresh one
// and fills it again, so a pointer copied out of it must not be used across a reload.
struct IntroScene {
    QuestsManager* manager = nullptr;
    GameObject* hero = nullptr;
    engine::BoxCollider* heroFeet = nullptr;
    GameObject* car = nullptr;
    engine::BoxCollider* carHull = nullptr;
    GameObject* newPos = nullptr;
    GameObject* hint = nullptr;
    IntroQuestCarCheckpoint* carCheckpoint = nullptr;
    IntroQuestCheckpoint* getOut = nullptr;
    IntroQuestCheckpoint* atCaller = nullptr;
    IntroQuestCheckpoint* atCop = nullptr;
    IntroQuestCheckpoint* backAtCaller = nullptr;
    QuestObjects* markers = nullptr;

    // Creates an object that starts switched off, at the top level when no parent is given.
    // Starting hidden means that a later active state can be put down to the quest and not to the
    // setup.
    static GameObject* Hidden(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>(name, parent ? &parent->transform() : nullptr);
        go->SetActive(false);
        return go;
    }
    template <class T>
    static T* TriggerAt(GameObject& parent, const std::string& name) {
        // A static inside a template exists once per T, so each checkpoint type counts its own
        // positions. The step comes before the use: the first trigger of a type lands at x = 200,
        // the second at 300. The count is not reset when the scene is rebuilt, so positions keep
        // growing over a run.
        static float x = 100.0f;
        GameObject* go = GameObject::Create(name, &parent.transform());
        go->transform().SetPosition({x += 100.0f, 0.0f, 0.0f});  // apart, so only the test's calls enter them
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        return go->AddComponent<T>();
    }

    void Build() {
        GameObject* root = GameObject::Create("Intro");
        // The root stays inactive until the last line of Build, so that the components under it
        // come alive only after their fields are filled in. Anything that the manager reads on
        // waking has to be set before that line.
        root->SetActive(false);
        manager = GameObject::Create("QuestsManager", &root->transform())->AddComponent<QuestsManager>();
        // The hero stands outside the root, under the checkpoint's default player name and with
        // the Player tag. The car gets no such tag here; tests that drive it add the tag
        // themselves.
        hero = GameObject::Create(IntroQuestCheckpoint::kDefaultPlayerName);
        hero->SetTag("Player");
        heroFeet = hero->AddComponent<engine::BoxCollider>();
        // The scene has no ground, so with gravity on the hero would fall away while the tests
        // advance time. The car below is treated the same way for the same reason.
        hero->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        manager->player = hero;
        car = GameObject::Create("StartingCar", &root->transform());
        car->transform().SetPosition({-50.0f, 0.0f, 0.0f});
        carHull = car->AddComponent<engine::BoxCollider>();
        car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        manager->startingCar = car;
        manager->caller = Hidden("Caller");
        manager->introQuestCop = Hidden("Cop");
        manager->incomingCall = Hidden("IncomingCall");
        manager->incomingCallRingtone = GameObject::Create("Ring")->AddComponent<engine::AudioSource>();
        // A looping clip keeps isPlaying true until something stops it, so a silent ringtone after
        // a rejected call shows that it was stopped and did not merely run out.
        manager->incomingCallRingtone->clip = engine::AudioClip::Create("ringtone", 30.0f);
        manager->incomingCallRingtone->loop = true;
        // Subtitles and voices are parallel lists: the entry at an index in one belongs to the
        // same index in the other, so lines have to be added to both together.
        for (int i = 0; i < 3; ++i) {
            manager->callerSubtitles.emplace_back(Hidden("CallerLine " + std::to_string(i)));
            manager->callerVoiceSources.emplace_back(GameObject::Create("CallerVoice")->AddComponent<engine::AudioSource>());
        }
        manager->playerVoiceTexts.emplace_back(Hidden("PlayerLine"));
        manager->playerVoiceSources.emplace_back(GameObject::Create("PlayerVoice")->AddComponent<engine::AudioSource>());
        for (int i = 0; i < 5; ++i) manager->objectivePanels.emplace_back(Hidden("Objective " + std::to_string(i)));
        for (int i = 0; i < 5; ++i) {
            GameObject* marker = GameObject::Create("Marker " + std::to_string(i));
            // The marker object stays active and only its target component is switched off. That
            // is why Marker reads the component's enabled flag, while Objective reads the active
            // state of the panel.
            marker->AddComponent<platform::hudmarker::HudMarkerTarget>()->SetEnabled(false);
            manager->navigationIndicators.emplace_back(marker);
        }
        // The order matters, because the code below and the tests use the indices: 0 is the
        // destination, 1 the cop's area, 2 the return to the caller and 3 the car.
        for (const char* name : {"Destination", "CopArea", "BackAtCaller", "AtCar"}) {
            GameObject* cp = GameObject::Create(name, &root->transform());
            manager->checkpoints.emplace_back(cp);
        }
        GameObject& destination = *manager->checkpoints[0];
        // Two triggers share the destination. This one carries the special name and is entered by
        // the car, while the one below it, under an ordinary name, is entered on foot.
        getOut = TriggerAt<IntroQuestCheckpoint>(destination, IntroQuestCheckpoint::kGetOutCarTrigger);
        atCaller = TriggerAt<IntroQuestCheckpoint>(destination, "CallerTrigger");
        atCop = TriggerAt<IntroQuestCheckpoint>(*manager->checkpoints[1], "CopTrigger");
        backAtCaller = TriggerAt<IntroQuestCheckpoint>(*manager->checkpoints[2], "PaidTrigger");
        carCheckpoint = TriggerAt<IntroQuestCarCheckpoint>(*manager->checkpoints[3], "CarTrigger");
        carCheckpoint->carDoorOpen = GameObject::Create("DoorButton");
        // Index 1, the cop's area, is left active on purpose: it can be walked into before the
        // call is answered, which one of the tests relies on.
        for (int i : {0, 2, 3}) manager->checkpoints[static_cast<std::size_t>(i)]->SetActive(false);
        GameObject* playerArrow = Hidden("PlayerArrow");
        playerArrow->AddComponent<NewArrow>();
        manager->playerNavigationArrow = playerArrow;
        manager->carNavigationArrow = Hidden("CarArrow");
        manager->carGetOutButton = GameObject::Create("GetOutButton");
        GameObject* fade = Hidden("Fade");
        fade->AddComponent<engine::ui::Image>()->color.a = 0.0f;
        manager->fadeInFadeOutImage = fade;
        manager->controlsCanvas = GameObject::Create("Controls");
        GameObject* hud = GameObject::Create("PhoneHud");
        manager->mobileBtn = GameObject::Create("MobileBtn", &hud->transform());
        // Nothing hands the hint to the manager, so its name and its place beside the phone button
        // are the only ties between them. Changing either can keep the pulse from showing it.
        hint = Hidden("MobileHint", hud);
        markers = GameObject::Create("QuestObjects", &root->transform())->AddComponent<QuestObjects>();
        markers->newQuest = GameObject::Create("NewQuest", &markers->transform());

        auto* gameplay = GameObject::Create("GamePlayManager", &root->transform())->AddComponent<GamePlayManager>();
        gameplay->playerTransform = &hero->transform();
        newPos = GameObject::Create("PlayerNewPos");
        // The point differs from the place where the hero is created, so that the move after the
        // accepted call can be seen.
        newPos->transform().SetPosition({30.0f, 0.0f, 40.0f});
        gameplay->PlayerNewPos = &newPos->transform();
        gameplay->EnvCars = GameObject::Create("EnvCars");
        // Has to stay last: this wakes the manager, and with it the first ring, on a fully wired
        // scene.
        root->SetActive(true);
    }
    // Reads the object's own switch and not that of its parents, so a shown child of a hidden
    // parent still counts as shown. A missing object counts as not shown, so a negative check
    // alone does not prove that the object exists.
    bool Shown(const engine::Ref<GameObject>& go) const { return go && go->activeSelf(); }
    bool Marker(int i) const {
        return manager->navigationIndicators[static_cast<std::size_t>(i)]->GetComponent<platform::hudmarker::HudMarkerTarget>()->enabled();
    }
    bool Objective(int i) const { return Shown(manager->objectivePanels[static_cast<std::size_t>(i)]); }
};

// Loads the intro scene once before each test through the registered builder and counts the loads,
// which lets a test notice that the quest has reloaded the scene by itself.
class IntroQuestTest : public ::testing::Test {
protected:
    engine::testing::World world;
    IntroScene scene;
    int loads = 0;

    void SetUp() override {
        // Both flags are static and outlive a scene, so they are cleared before and after each
        // test; otherwise one that ends in a vehicle would change how the next one starts.
        DriveVehicles::inVehicle = false;
        InterstitialAdCycler::IsAdPanelOpen = false;
        // The builder runs on each load, including the reload that the quest itself triggers.
        // Replacing the struct first drops the pointers into the old scene.
        engine::SceneManager::RegisterScene(kScene, [this] {
            ++loads;
            scene = IntroScene{};
            scene.Build();
        });
        world.LoadScene(kScene);
        world.StepFrames(2);
    }
    void TearDown() override {
        DriveVehicles::inVehicle = false;
        InterstitialAdCycler::IsAdPanelOpen = false;
    }
};

TEST(IntroCallTimeTest, UnusableRemoteValuesCountAsMissing) {
    engine::testing::World world;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each pair holds the remote value and the expected call time. Zero is usable and stays 0,
    // while negative, NaN and infinite values turn into the fallback of 5 seconds.
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {12.5f, 12.5f}, {-1.0f, 5.0f}, {nan, 5.0f}, {inf, 5.0f}};
    for (const auto& c : cases) EXPECT_EQ(QuestsManager::CallTimeFrom(c.first), c.second) << c.first;
}

TEST_F(IntroQuestTest, FirstPlayHidesTheSideQuestsAndRingsARejectedCallAgainTenSecondsLater) {
    EXPECT_FALSE(scene.Shown(scene.manager->startingCar));
    EXPECT_FALSE(scene.Shown(scene.manager->mobileBtn));
    EXPECT_FALSE(scene.markers->newQuest->activeSelf());
    EXPECT_EQ(scene.manager->rings(), 1) << "the remote call time is 0 before the values arrive";
    EXPECT_TRUE(scene.Shown(scene.manager->incomingCall));
    EXPECT_TRUE(scene.manager->incomingCallRingtone->isPlaying());

    // Set only now, after the first ring has already gone out with a call time of 0, so it affects
    // only the next ring. That one is due 3 + 10 = 13 seconds after the rejection: the checks
    // below stand at 12.5 and 13.2 seconds.
    scene.manager->CallerTime = 3.0f;
    scene.manager->RejectCall();
    EXPECT_FALSE(scene.manager->incomingCallRingtone->isPlaying());
    world.AdvanceSeconds(1.5f);
    EXPECT_FALSE(scene.Shown(scene.manager->incomingCall)) << "slid out and hidden";
    world.AdvanceSeconds(11.0f);
    EXPECT_EQ(scene.manager->rings(), 1) << "not before CallerTime + 10 s";
    world.AdvanceSeconds(0.7f);
    EXPECT_EQ(scene.manager->rings(), 2);
}

TEST_F(IntroQuestTest, ARingUnderTheAdPanelRingsACallTimeLater) {
    scene.manager->CallerTime = 4.0f;
    InterstitialAdCycler::IsAdPanelOpen = true;
    // The first ring has already shown the call panel, so it is hidden by hand; otherwise the
    // check below could not tell whether the blocked ring showed it again.
    scene.manager->incomingCall->SetActive(false);
    scene.manager->IntroQuestCall();
    EXPECT_EQ(scene.manager->rings(), 1) << "only the first ring so far";
    EXPECT_FALSE(scene.Shown(scene.manager->incomingCall));
    // The panel closes before any time passes, so the retry finds it closed and is not put off
    // once more. With a call time of 4 seconds the checks stand at 3.8 and 4.2.
    InterstitialAdCycler::IsAdPanelOpen = false;
    world.AdvanceSeconds(3.8f);
    EXPECT_EQ(scene.manager->rings(), 1);
    world.AdvanceSeconds(0.4f);
    EXPECT_EQ(scene.manager->rings(), 2);
    EXPECT_TRUE(scene.Shown(scene.manager->incomingCall));
}

TEST_F(IntroQuestTest, AcceptingWhileDrivingGetsOutFirst) {
    // Getting out needs the hand-off manager, the vehicle controls and the hero's driving
    // component, none of which the shared scene contains.
    GameObject* hand = GameObject::Create("GetInOutVehicleManager");
    auto* handOff = hand->AddComponent<GetInOutVehicleManager>();
    handOff->m_inOutVehicleUI.vehicleControlsUI = GameObject::Create("VehicleControls");
    auto* drive = scene.hero->AddComponent<DriveVehicles>();
    drive->isTrafficCar = true;
    scene.manager->driveVehicles = drive;
    DriveVehicles::inVehicle = true;
    scene.manager->BtnAcceptIntroQuest();
    EXPECT_FALSE(DriveVehicles::inVehicle);
    // The static flag is already cleared while the exit itself is still running, and the call goes
    // on without waiting for it: the caller is shown at once.
    EXPECT_TRUE(drive->exiting());
    EXPECT_TRUE(scene.Shown(scene.manager->caller));
}

TEST(IntroStepTableTest, OnFootCounterRunsStepsOneTwoAndFourOnly) {
    // Counter values map to step numbers that are not consecutive: 2 leads to step 4. Step 0 is
    // missing because the car's arrival ends it, and -1 means that there is no step to run, which
    // also covers a negative counter.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, -1}, {4, -1}, {-1, -1}};
    for (const auto& c : cases) EXPECT_EQ(IntroQuestCheckpoint::StepForCounter(c.first), c.second) << c.first;
}

// The cop's area stands in the street from the start: walking or driving into the intro's triggers before
// the call is answered runs no step (it would freeze the player on the spot).
TEST_F(IntroQuestTest, TheTriggersWaitForTheAnsweredCall) {
    scene.atCop->OnTriggerEnter(*scene.heroFeet);
    DriveVehicles::inVehicle = true;
    // Flag and tag are both set as in a real drive, so the unanswered call is the only thing left
    // that can hold the trigger back.
    scene.car->SetTag("Player");
    scene.getOut->OnTriggerEnter(*scene.carHull);
    DriveVehicles::inVehicle = false;
    EXPECT_EQ(scene.manager->introQuestCheckpointNumber, 0);
    // The triggers must also stay switched on: one used up by an early touch would be gone once
    // the call is answered, and the quest could not go on.
    EXPECT_TRUE(scene.atCop->gameObject().activeSelf());
    EXPECT_TRUE(scene.getOut->gameObject().activeSelf());
    EXPECT_FALSE(scene.Objective(1));
}

TEST_F(IntroQuestTest, AcceptedCallLeadsThroughEveryStepToTheStoredFadeAndReload) {
    // The waits below add up from this moment: the first subtitle is checked at 2 seconds, the
    // hero's move at 3, the player's line at 16.5 and the first objective at 19. Changing the
    // length of one stage moves all later checks.
    scene.manager->BtnAcceptIntroQuest();
    world.AdvanceSeconds(2.0f);
    EXPECT_TRUE(scene.Shown(scene.manager->callerSubtitles[0]));
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(scene.hero->transform().position(), scene.newPos->transform().position()) << "moved to the start";
    world.AdvanceSeconds(13.5f);
    EXPECT_TRUE(scene.Shown(scene.manager->playerVoiceTexts[0]));
    world.AdvanceSeconds(2.5f);
    EXPECT_TRUE(scene.Shown(scene.manager->startingCar));
    EXPECT_TRUE(scene.Objective(0));
    EXPECT_TRUE(scene.Marker(0));
    EXPECT_TRUE(scene.Shown(scene.manager->checkpoints[3]));
    // The arrow object is set up with a NewArrow component in Build, and its target shows which
    // way the quest is sending the player: first to the car.
    EXPECT_EQ(scene.manager->playerNavigationArrow->GetComponent<NewArrow>()->target.get(), &scene.car->transform());

    // At the car on foot: on to the destination.
    scene.carCheckpoint->OnTriggerEnter(*scene.heroFeet);
    EXPECT_FALSE(scene.Marker(0));
    EXPECT_TRUE(scene.Marker(1));
    EXPECT_TRUE(scene.Shown(scene.manager->checkpoints[0]));
    EXPECT_TRUE(scene.Shown(scene.manager->carNavigationArrow));
    // The trigger switches itself off once used, so walking past the car again cannot repeat the
    // step.
    EXPECT_FALSE(scene.carCheckpoint->gameObject().activeSelf());

    // The on-foot trigger at the destination waits for the car; the car ends step 0.
    DriveVehicles::inVehicle = true;
    scene.car->SetTag("Player");
    scene.getOut->OnTriggerEnter(*scene.carHull);
    EXPECT_FALSE(scene.Objective(0));
    EXPECT_TRUE(scene.Objective(1));
    // The body is made kinematic to stop the car and is released within the next second. Without
    // the release the player would be left with a car that physics cannot move.
    EXPECT_TRUE(scene.car->GetComponent<engine::Rigidbody>()->isKinematic()) << "the car is stopped";
    world.AdvanceSeconds(1.0f);
    EXPECT_FALSE(scene.car->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(scene.getOut->gameObject().activeSelf());
    // From here the player is on foot, which the triggers below depend on.
    DriveVehicles::inVehicle = false;

    scene.atCaller->OnTriggerEnter(*scene.heroFeet);
    // The counter goes from 0 to 1 here and so selects step 2 for the next on-foot trigger. Each
    // completed step moves it on by one.
    EXPECT_EQ(scene.manager->introQuestCheckpointNumber, 1);
    EXPECT_TRUE(scene.Shown(scene.manager->introQuestCop));
    EXPECT_FALSE(scene.Shown(scene.manager->controlsCanvas));
    // Controls are hidden and the hero's body is frozen together for the length of the scene with
    // the cop. The check after 18.5 seconds makes sure that the controls come back.
    EXPECT_TRUE(scene.hero->GetComponent<engine::Rigidbody>()->isKinematic());
    world.AdvanceSeconds(18.5f);
    EXPECT_TRUE(scene.Shown(scene.manager->controlsCanvas)) << "knocked out: back in control";
    EXPECT_TRUE(scene.Objective(2));
    EXPECT_TRUE(scene.Marker(2));
    // Hiding the checkpoint's parent takes both destination triggers out of play with it.
    EXPECT_FALSE(scene.Shown(scene.manager->checkpoints[0]));

    scene.atCop->OnTriggerEnter(*scene.heroFeet);
    EXPECT_TRUE(scene.Objective(3));
    EXPECT_TRUE(scene.Marker(3));
    EXPECT_FALSE(scene.Shown(scene.manager->checkpoints[1]));
    EXPECT_TRUE(scene.Shown(scene.manager->checkpoints[2]));

    scene.backAtCaller->OnTriggerEnter(*scene.heroFeet);
    EXPECT_EQ(scene.manager->introQuestCheckpointNumber, 3);
    EXPECT_TRUE(scene.markers->newQuest->activeSelf()) << "the side quests open";
    // Past step 4 an on-foot trigger does nothing and stays.
    scene.manager->checkpoints[1]->SetActive(true);
    // The area and its trigger are switched on again so that being inactive cannot be what keeps
    // the step from running; the counter of 3 has to be the reason.
    scene.atCop->gameObject().SetActive(true);
    scene.atCop->OnTriggerEnter(*scene.heroFeet);
    EXPECT_EQ(scene.manager->introQuestCheckpointNumber, 3);
    EXPECT_TRUE(scene.atCop->gameObject().activeSelf());
    world.AdvanceSeconds(10.0f);
    EXPECT_TRUE(scene.Shown(scene.manager->fadeInFadeOutImage));
    // The intro is stored as done only at the end of the fade, so quitting while the screen is
    // still darkening leaves it to be played again.
    EXPECT_EQ(PlayerPrefs::GetInt(QuestsManager::kIntroCompletedPref), 0) << "not before the screen is dark";
    ASSERT_EQ(loads, 1);
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(QuestsManager::kIntroCompletedPref), 1);
    EXPECT_EQ(loads, 2) << "the scene reloads";
    world.AdvanceSeconds(1.0f);
    // After the reload, scene.manager is the new manager, whose ring count starts from nothing, so
    // 0 means that this start did not ring at all.
    EXPECT_EQ(scene.manager->rings(), 0) << "a finished intro never rings again";
}

TEST_F(IntroQuestTest, PhoneButtonPulsesOncePerInstallAfterTheIntro) {
    // SetUp has already loaded the scene with the intro unfinished, so it is loaded again for the
    // stored value to take effect.
    PlayerPrefs::SetInt(QuestsManager::kIntroCompletedPref, 1);
    world.LoadScene(kScene);
    world.AdvanceSeconds(2.6f);
    EXPECT_TRUE(scene.hint->activeSelf());
    // The preference is stored while the hint is still visible, so a pulse that gets cut short is
    // not played again on the next start.
    EXPECT_EQ(PlayerPrefs::GetInt(QuestsManager::kMobileTutorialPref), 1);
    world.AdvanceSeconds(6.0f);
    EXPECT_FALSE(scene.hint->activeSelf());
    // The button keeps its enlarged size after the pulse. The scale of 1.0 in the second load
    // therefore comes from a new button that never pulsed.
    EXPECT_NEAR(scene.manager->mobileBtn->transform().localScale().x, 1.3f, 1e-4f);

    world.LoadScene(kScene);
    world.AdvanceSeconds(4.0f);
    EXPECT_FALSE(scene.hint->activeSelf()) << "only once";
    EXPECT_NEAR(scene.manager->mobileBtn->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(scene.manager->rings(), 0);
}

}  // namespace
