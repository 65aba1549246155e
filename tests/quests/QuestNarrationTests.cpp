// The giver's narration, the declined call and its call-again, the dialogue cameras by player kind, the quest
// name text and the quest HUD's hide-and-show.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/PlayerManager.h"
#include "quests/AnimateQuestHUDOnNextTask.h"
#include "quests/CallCancelScript.h"
#include "quests/EnableDialogueCamBasedOnQuest.h"
#include "quests/GeneralDialogue.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestNameTextScript.h"
#include "tests/core/SoundTestKit.h"
#include "tests/quests/QuestTestKit.h"

namespace {

using engine::GameObject;
using quest_test::MakeButton;
using quest_test::QuestScene;
using quest_test::Tap;

// Raises the quest managers' dialogue and quest-enabled events by hand, steps a simulated world
// past each delay, and checks what the listening components show, hide or play. The narrator tests
// record each clip index through the played event. The declined-call tests build a quest scene and
// run it until the phone rings. The camera tests change the player's kind between raises, so one
// test carries its state from step to step. The last two tests drive the small HUD helpers and the
// general dialogue box without a fixture.
class QuestNarratorTest : public ::testing::Test {
protected:
    // Declared first because the initialisers below already create objects, and members are built
    // in declaration order. It is also destroyed last.
    engine::testing::World world;
    GlobalGameManager* global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
    GameObject* managerGo = GameObject::Create("QuestManager");
    QuestManagerScript* manager = nullptr;
    engine::ui::Button* continueButton = MakeButton("Continue");
    QuestNarrator* narrator = nullptr;
    std::vector<int> played;
    engine::Subscription record_;

    void SetUp() override {
        global->currentGameMode = CurrentMode::OPENWORLD;
        global->currentQuestMode = SelectedQuestMode::OPENWORLD;
        // The manager stays asleep: only its flag and continue button are read.
        managerGo->SetActive(false);
        // The component is added after its object was switched off, so it never gets an active
        // moment in between.
        manager = managerGo->AddComponent<QuestManagerScript>();
        manager->questUI.dialogueContinueButton = continueButton;
        // Set by hand, since a sleeping manager cannot be counted on to register itself as the
        // instance.
        QuestManagerScript::instance = manager;
        auto* go = GameObject::Create("Narrator");
        narrator = go->AddComponent<QuestNarrator>();
        // Every clip lasts 2 s, the number all the waits in these tests are worked out from.
        for (const char* name : {"n0", "n1", "n2"}) narrator->narrationAudioClips.push_back(soundtest::Clip(name, 2.0f));
        world.StepFrames(1);
        // Recording starts after the first frame, so the list holds what a test's own events
        // cause. The lambda writes through this, and record_ is declared after played, so it is
        // destroyed before the vector it feeds.
        record_ = QuestNarrator::narrationPlayedEvent.Subscribe([this](QuestNarrator::Clip, int index) { played.push_back(index); });
    }
    // This pair of arguments is the one that starts a narration. The trigger test shows that NPC
    // with true, or PLAYER with false, starts nothing.
    static void PlayerDialogue() { QuestManagerScript::OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, true); }
    bool ContinueShown() const { return continueButton->gameObject().activeSelf(); }
};

// The index moves on with each narration and stops at the last clip instead of wrapping, so with
// three clips five triggers give 0, 1, 2, 2, 2.
TEST_F(QuestNarratorTest, ThreeClipsPlayInTurnAndTheLastRepeats) {
    for (int i = 0; i < 5; ++i) {
        PlayerDialogue();
        // One sequence takes 1 s of waiting plus the 2 s clip. The extra 0.1 s lets it finish, so
        // the next trigger starts a new one and does not interrupt it.
        world.AdvanceSeconds(3.1f);
    }
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 2, 2}));
    narrator->ResetIndex();
    PlayerDialogue();
    // Just past the opening second: the played event has been raised by then, though the clip is
    // still running.
    world.AdvanceSeconds(1.1f);
    EXPECT_EQ(played.back(), 0);
}

TEST_F(QuestNarratorTest, TheContinueButtonWaitsOneSecondPlusTheClip) {
    PlayerDialogue();
    // No time has passed since the event, so the button is hidden within the raise itself and not
    // on a later frame.
    EXPECT_FALSE(ContinueShown());
    // The button is due at 3.0 s. The checks at 2.9 s and 3.1 s bracket that moment, and the clip
    // itself was already reported at 1 s.
    world.AdvanceSeconds(2.9f);
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(played, std::vector<int>{0});
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(ContinueShown());

    // A second trigger mid-clip starts over: one sequence per narrator.
    PlayerDialogue();
    // 1.5 s is past the opening second, so clip 1 has begun and used up its index before the
    // restart.
    world.AdvanceSeconds(1.5f);
    PlayerDialogue();
    // The interrupted sequence would have shown the button 1.5 s after the restart. At 2.5 s it
    // would be visible by now if that first wait were still running.
    world.AdvanceSeconds(2.5f);
    EXPECT_FALSE(ContinueShown()) << "the first sequence's show was stopped with it";
    world.AdvanceSeconds(0.6f);
    EXPECT_TRUE(ContinueShown());
    // An interrupted clip is not played again: the restart goes on to index 2.
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2}));
}

TEST_F(QuestNarratorTest, TriggersByKindAndNothingOnceTheLocationIsReached) {
    GameObject* plain = GameObject::Create("PlainQuest");
    plain->SetActive(false);
    QuestScript* noCutscenes = plain->AddComponent<QuestScript>();
    GameObject* filmed = GameObject::Create("FilmedQuest");
    filmed->SetActive(false);
    QuestScript* withCutscenes = filmed->AddComponent<QuestScript>();
    // One empty entry is enough to make the list non-empty, and that is the sole difference
    // between the two quests.
    withCutscenes->questCutscenesList.emplace_back();

    // Four raises in a row can share one wait because none of them may start a sequence. If one
    // did, its played event would come after 1 s, inside the 1.5 s allowed below.
    QuestScript::questEnabledEvent.Raise(noCutscenes);
    QuestManagerScript::OnDialogueEnabledEvent.Raise(QuestDialogueType::NPC, true);
    QuestManagerScript::OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, false);
    QuestManagerScriptCareerMode::OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, true, false);
    world.AdvanceSeconds(1.5f);
    EXPECT_TRUE(played.empty()) << "no cut-scene, not the player's opening, or no narration asked";

    PlayerDialogue();
    world.AdvanceSeconds(3.1f);
    QuestScript::questEnabledEvent.Raise(withCutscenes);
    world.AdvanceSeconds(3.1f);
    // The third argument asks for the narration. The same call with false was among the silent
    // ones above.
    QuestManagerScriptCareerMode::OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, true, true);
    world.AdvanceSeconds(3.1f);
    // Three different events took clips 0, 1 and 2 in turn, so they share one index.
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2}));

    // The flag is read when an event arrives. It silences the plain dialogue and the quest with
    // cut-scenes, both of which played a moment ago.
    manager->locationReached = true;
    PlayerDialogue();
    QuestScript::questEnabledEvent.Raise(withCutscenes);
    world.AdvanceSeconds(3.1f);
    EXPECT_EQ(played.size(), 3u);
    EXPECT_TRUE(ContinueShown()) << "a narration that does not start leaves the button alone";
}

// Runs a two-spawner quest scene up to a ringing call, then declines it. The tests follow three
// things from there: the call panel, the scheduled ring and the decline script's own flag.
class CallCancelTest : public ::testing::Test {
protected:
    engine::testing::World world;
    QuestScene scene;
    CallCancelScript* decline = nullptr;
    engine::ui::Button* cancelButton = MakeButton("Decline");
    engine::ui::Button* startButton = MakeButton("Start");
    GameObject* details = GameObject::Create("CancelledMission");
    engine::ui::Text* nameText = quest_test::MakeText("Name");
    engine::ui::Text* availableText = quest_test::MakeText("Available");
    SoundManager* sound = nullptr;

    // Brings the scene to a visible call. Tuning and references are set before Activate so that
    // they are in place when the components wake. It returns void because ASSERT_TRUE needs a
    // function that does.
    void Start(bool canCancel) {
        engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
        scene.Build(2);
        scene.global->m_JsonData.canCancelTheCall = canCancel;
        sound = soundtest::MakeSoundManager();
        details->SetActive(false);
        decline = scene.root->AddComponent<CallCancelScript>();
        decline->callCancelButton = cancelButton;
        decline->startQuestManuallyButton = {startButton};
        decline->cancelledMissionDetails = details;
        decline->missionNameText = nameText;
        decline->missionAvailableText = availableText;
        scene.Activate(world);
        // The name goes on the spawner's template after waking but before the call arrives, and
        // the declined-call texts are checked against it.
        scene.manager->spawnerList[0]->FirstTemplate()->GetComponent<QuestScript>()->questName = "WAREHOUSE RAID";
        world.AdvanceSeconds(23.0f);
        ASSERT_TRUE(CallShown());
    }
    bool CallShown() const { return scene.manager->questUI.callUIParent->activeSelf(); }
    // Asks whether a PlayPhoneRing call is scheduled, not whether a sound is heard. The method is
    // looked up by its name as a string, so renaming it means changing this too.
    bool Ringing() { return sound->IsInvoking("PlayPhoneRing"); }
};

// The call-again wait runs from the tap on decline: still silent at 19.8 s, ringing at 20.2 s. The
// cancelled flag holds during the wait and clears when the call returns.
TEST_F(CallCancelTest, ADeclinedCallNamesTheQuestStopsTheRingAndRingsAgainAfterTwentySeconds) {
    Start(true);
    EXPECT_TRUE(cancelButton->gameObject().activeSelf());
    EXPECT_TRUE(Ringing());
    Tap(cancelButton);
    EXPECT_TRUE(decline->questCancelled);
    EXPECT_FALSE(CallShown());
    EXPECT_TRUE(details->activeSelf());
    EXPECT_EQ(nameText->text, "WAREHOUSE RAID");
    EXPECT_EQ(availableText->text, "WAREHOUSE RAID IS NOW AVAILABLE!");
    EXPECT_FALSE(Ringing());
    world.AdvanceSeconds(19.8f);
    EXPECT_FALSE(CallShown());
    world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(CallShown()) << "the tuning's 20 s";
    EXPECT_TRUE(Ringing());
    EXPECT_FALSE(decline->questCancelled);
}

TEST_F(CallCancelTest, AManualStartWithdrawsThePendingCall) {
    Start(true);
    Tap(cancelButton);
    // Well inside the 20 s wait, so a call is still pending when the quest is started by hand.
    world.AdvanceSeconds(5.0f);
    Tap(startButton);
    world.StepFrames(1);
    EXPECT_FALSE(details->activeSelf());
    EXPECT_FALSE(decline->questCancelled);
    EXPECT_TRUE(scene.manager->questUI.dialogueParent->activeSelf()) << "answered: the giver speaks";
    // This makes 25 s since the decline, past the moment when the pending call would have rung.
    world.AdvanceSeconds(20.0f);
    EXPECT_FALSE(CallShown()) << "the declined call does not ring during the quest";
}

// Start has already asserted that the call is on screen, so the button is hidden while its panel
// is up.
TEST_F(CallCancelTest, WithoutTheTuningsLeaveTheCancelButtonIsHidden) {
    Start(false);
    EXPECT_FALSE(cancelButton->gameObject().activeSelf());
}

class DialogueCameraTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* hero = GameObject::Create("Hero");
    engine::Camera* heroCam = GameObject::Create("HeroCam")->AddComponent<engine::Camera>();
    GameObject* bike = GameObject::Create("Bike");
    GameObject* car = GameObject::Create("Car");
    PlayerManager* players = nullptr;
    EnableDialogueCamBasedOnQuest* cams = nullptr;
    // A child of the hero, so the pose checked later is a local one, relative to him.
    GameObject* heroDialogue = GameObject::Create("HeroDialogueCam", &hero->transform());
    GameObject* bikeDialogue = GameObject::Create("BikeDialogueCam");
    GameObject* carDialogue = GameObject::Create("CarDialogueCam");

    void SetUp() override {
        bike->AddComponent<engine::Rigidbody>();
        car->AddComponent<engine::Rigidbody>();
        players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        players->robot = hero;
        players->robotCam = heroCam;
        players->bike = bike;
        // The pose must be set before the frame at the end of SetUp, which is when the camera
        // script gets to see it as the starting pose.
        heroDialogue->transform().SetLocalPosition({0.6f, 1.7f, 1.6f});
        for (GameObject* go : {heroDialogue, bikeDialogue, carDialogue}) go->SetActive(false);
        cams = GameObject::Create("DialogueCams")->AddComponent<EnableDialogueCamBasedOnQuest>();
        cams->playerDialogueCamera = heroDialogue;
        cams->bikeDialogueCam = bikeDialogue;
        cams->vehicleCamera = carDialogue;
        world.StepFrames(1);
    }
};

TEST_F(DialogueCameraTest, EachPlayerKindGetsItsDialogueCamera) {
    // On foot: the hero's dialogue camera, from the pose it had at the start.
    heroDialogue->transform().SetLocalPosition({5, 5, 5});
    QuestManagerScript::OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, true);
    EXPECT_TRUE(heroDialogue->activeSelf());
    EXPECT_EQ(heroDialogue->transform().localPosition(), engine::Vector3(0.6f, 1.7f, 1.6f));
    EXPECT_FALSE(heroCam->enabled());
    QuestManagerScript::OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, false);
    EXPECT_FALSE(heroDialogue->activeSelf());
    EXPECT_TRUE(heroCam->enabled());

    // On the bike: frozen for the dialogue, any kind of dialogue.
    players->playerState = PlayerKind::bike;
    // This event carries no dialogue kind, just on or off, yet it switches the cameras by the
    // player's state like the two manager events.
    GeneralDialogue::dialogueEnabledEvent.Raise(true);
    EXPECT_TRUE(bikeDialogue->activeSelf());
    EXPECT_TRUE(bike->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(heroDialogue->activeSelf());
    GeneralDialogue::dialogueEnabledEvent.Raise(false);
    EXPECT_FALSE(bike->GetComponent<engine::Rigidbody>()->isKinematic());

    // Driving a car.
    players->playerState = PlayerKind::car;
    // The car is known through the active vehicle, unlike the bike, which the player manager holds
    // in a field of its own.
    players->activePlayerVehicle = car;
    QuestManagerScriptCareerMode::OnDialogueEnabledEvent.Raise(QuestDialogueType::NPC, true, false);
    EXPECT_TRUE(carDialogue->activeSelf());
    EXPECT_TRUE(car->GetComponent<engine::Rigidbody>()->isKinematic());

    // Without the bike's camera the switch does nothing.
    cams->bikeDialogueCam = nullptr;
    // A closing event would normally turn the car camera off and the hero's on. Both stay as the
    // opening left them, although the player is in the car and not on the bike.
    QuestManagerScript::OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, false);
    EXPECT_TRUE(carDialogue->activeSelf());
    EXPECT_FALSE(heroCam->enabled());
}

// Show sets the Hide and Show flags together. The next frame consumes Hide, so the HUD leaves
// before it comes back with the new task.
TEST(QuestHudHelpersTest, TheNameFollowsTheEnabledQuestAndTheHudHidesThenShows) {
    engine::testing::World world;
    auto* name = GameObject::Create("QuestName")->AddComponent<QuestNameTextScript>();
    name->m_Text = quest_test::MakeText("Text");
    GameObject* hud = GameObject::Create("QuestHud");
    auto* animator = hud->AddComponent<engine::Animator>("animators/quest_hud");
    auto* animate = hud->AddComponent<AnimateQuestHUDOnNextTask>();
    animate->hudAnimator = animator;
    world.StepFrames(1);
    GameObject* go = GameObject::Create("Quest");
    go->SetActive(false);
    auto* quest = go->AddComponent<QuestScript>();
    quest->questName = "TOWER WATCH";
    QuestScript::questEnabledEvent.Raise(quest);
    EXPECT_EQ(name->m_Text->text, "TOWER WATCH");

    EXPECT_TRUE(animate->IsVisible());
    EXPECT_FALSE(animate->IsGroupExpanded());
    animate->Show();
    EXPECT_TRUE(animator->GetBool("Hide"));
    EXPECT_TRUE(animator->GetBool("Show"));
    world.StepFrames(1);
    EXPECT_FALSE(animator->GetBool("Hide")) << "the hide was taken first";
}

// Here the button waits for the 1.5 s voice with no extra second in front: hidden at 1.4 s, shown
// at 1.6 s. Closing raises the disabled event before the click event, and the recorded order
// checks that.
TEST(GeneralDialogueTest, TheContinueButtonShowsAfterTheVoiceAndClosingRaisesBothEvents) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("GeneralDialogue");
    go->SetActive(false);  // wakes once wired, as the scene's copy does
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* next = MakeButton("Continue");
    auto* box = GameObject::Create("Box");
    box->SetActive(false);
    auto* dialogue = go->AddComponent<GeneralDialogue>();
    dialogue->dialogueContinueButton = next;
    dialogue->bodyText = quest_test::MakeText("Body");
    dialogue->dialogue = box;
    go->SetActive(true);
    world.StepFrames(1);
    std::vector<std::string> events;
    // Both lambdas write into events by reference. The subscriptions are declared after the
    // vector, so they are destroyed before it.
    auto a = GeneralDialogue::dialogueEnabledEvent.Subscribe([&](bool on) { events.push_back(on ? "on" : "off"); });
    auto b = GeneralDialogue::btnClickedEvent.Subscribe([&] { events.push_back("clicked"); });
    ASSERT_EQ(GeneralDialogue::instance.get(), dialogue);
    GeneralDialogue::instance->EnableDialogue("Tap the map", soundtest::Clip("voice", 1.5f));
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(dialogue->bodyText->text, "Tap the map");
    EXPECT_FALSE(next->gameObject().activeSelf());
    world.AdvanceSeconds(1.4f);
    EXPECT_FALSE(next->gameObject().activeSelf());
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(next->gameObject().activeSelf());
    Tap(next);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"on", "off", "clicked"}));
}

}  // namespace
