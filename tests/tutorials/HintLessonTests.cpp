// The city's three hint lessons on one step machine: how each is started and advanced, what its completion does
// and stores, and the differences of the chapter lesson; then the map lesson's own start and guided button.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "core/EnableQuestStartTutorial.h"
#include "core/GlobalGameManager.h"
#include "core/UIManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "platform/quest/DataSynchronizer.h"
#include "shop/EventBasedShopButton.h"
#include "tests/engine/testing/World.h"
#include "tutorials/EquipWeaponTask.h"
#include "tutorials/EventBasedQuestTutorialButton.h"
#include "tutorials/InGameTutorialManager.h"
#include "tutorials/InGameTutorialManagerShop.h"
#include "tutorials/Tutorial_StartQuestFromMap.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Picks which of the three lesson classes a test drives. Lesson hides their different ways of
// starting and advancing behind Start and Click, so one test body can loop over them.
enum class Member { Chapter, Shop, Map };
const char* Name(Member m) { return m == Member::Chapter ? "chapter" : m == Member::Shop ? "shop" : "map"; }

// A lesson of `steps` steps, each with one object of its own, and its panel; woken in free play with the
// weapon-equip quest done, so every member shows its steps.
struct Lesson {
    Member member;
    InGameTutorialSteps* steps = nullptr;
    GameObject* panel = nullptr;
    std::vector<GameObject*> objects;
    // Counts how often the lesson's completion event is raised, so a repeated completion shows up
    // as 2.
    int completions = 0;

    // The root stays inactive until the key, panel, texts and steps are set, so the component
    // wakes fully wired. Lessons share the default key, so a test that completes one and then
    // makes another needs different keys, or the stored completion blocks the second.
    Lesson(Member m, int count, const std::string& key = "LessonKey") : member(m) {
        GameObject* root = GameObject::Create(Name(m));
        root->SetActive(false);
        if (m == Member::Chapter) steps = root->AddComponent<InGameTutorialManager>();
        if (m == Member::Shop) steps = root->AddComponent<InGameTutorialManagerShop>();
        if (m == Member::Map) steps = root->AddComponent<Tutorial_StartQuestFromMap>();
        steps->tutorialPref = key;
        panel = GameObject::Create("Panel");
        panel->SetActive(false);
        steps->panel = panel;
        steps->txt = GameObject::Create("Text")->AddComponent<engine::ui::Text>();
        steps->missionStatement = GameObject::Create("Heading")->AddComponent<engine::ui::Text>();
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Object" + std::to_string(i));
            // Step objects start hidden, so one that is shown later was shown by the lesson.
            go->SetActive(false);
            objects.push_back(go);
            InGameTutorialObject step;
            step.headingText = "HEADING " + std::to_string(i);
            step.tutorialText = "TEXT " + std::to_string(i);
            step.objectsToEnable.emplace_back(go);
            steps->tutorialObjectsList.push_back(std::move(step));
        }
        // The listener keeps this object's address, so a Lesson must not be copied or moved, and
        // must outlive every raise of the event.
        steps->eventOnTutorialComplete.AddListener([this] { ++completions; });
        root->SetActive(true);
    }

    // Each member as the game starts it: the scene, the weapon-equip task, the quest-start prompt.
    void Start() {
        // The chapter lesson is started by a direct call. The other two are started by a component
        // placed in the scene, so tests that look at the panel let a frame pass after Start.
        if (member == Member::Chapter) steps->EnableCurrentTutorial();
        if (member == Member::Shop) GameObject::Create("Task")->AddComponent<EquipWeaponTask>();
        if (member == Member::Map) GameObject::Create("Prompt")->AddComponent<EnableQuestStartTutorial>();
    }
    // Each member as the game advances it; the chapters screen names the step it expects.
    void Click(float delay = 0.0f) {
        // Passing the current index is what lets the chapter lesson advance, since it ignores
        // other indexes. It has no delay, so the argument is used only by the other two. Those are
        // reached through static events, which any listening lesson of the kind receives; loops
        // therefore destroy one lesson before making the next.
        if (member == Member::Chapter) static_cast<InGameTutorialManager*>(steps)->EnableNextTutorial(steps->currentItemIndex);
        if (member == Member::Shop) EventBasedShopButton::btnClickedEvent.Raise(ShopEventBtnType::BUY, delay);
        if (member == Member::Map) EventBasedQuestTutorialButton::btnClickedEvent.Raise(delay);
    }
    // One flag per step in step order, read from the object's own switch and not from its
    // parents'.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (GameObject* go : objects) shown.push_back(go->activeSelf());
        return shown;
    }
};

// Sets up free play with the weapon-equip quest done, the state in which all three lessons show.
// The world is a member, so it exists before SetUp creates objects in it and lasts until TearDown
// has run.
class HintLessonTest : public ::testing::Test {
protected:
    void SetUp() override {
        global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        global->currentGameMode = CurrentMode::OPENWORLD;
        PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    }
    // Some tests pause the game, and a failed assertion can leave them before they resume it.
    // Resetting here keeps the pause from reaching the next test.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    engine::testing::World world;
    GlobalGameManager* global = nullptr;
};

constexpr Member kMembers[] = {Member::Chapter, Member::Shop, Member::Map};

// One step is the shortest lesson that can be completed: the first advance passes the end, so
// showing, completing, storing and hiding are all seen within a single click. Each lesson has its
// own key, as the completion is stored.
TEST_F(HintLessonTest, EachMemberShowsItsFirstStepWhenStartedAndAOneStepLessonCompletesOnTheFirstAdvance) {
    for (Member m : kMembers) {
        Lesson lesson(m, 1, std::string("OneStep") + Name(m));
        world.StepFrames(1);
        EXPECT_FALSE(lesson.panel->activeSelf()) << Name(m) << ": idle until started";
        lesson.Start();
        world.StepFrames(1);
        EXPECT_TRUE(lesson.panel->activeSelf()) << Name(m);
        EXPECT_EQ(lesson.steps->missionStatement->text, "HEADING 0") << Name(m);
        EXPECT_EQ(lesson.steps->txt->text, "TEXT 0") << Name(m);
        EXPECT_EQ(lesson.Shown(), std::vector<bool>{true}) << Name(m);

        lesson.Click();
        EXPECT_TRUE(lesson.steps->isTutComplete) << Name(m);
        EXPECT_EQ(PlayerPrefs::GetInt(std::string("OneStep") + Name(m)), 1) << Name(m);
        EXPECT_EQ(lesson.completions, 1) << Name(m);
        EXPECT_FALSE(lesson.panel->activeSelf()) << Name(m);
        EXPECT_EQ(lesson.Shown(), std::vector<bool>{false}) << Name(m);
        // The click comes after completion, so a second count would mean the event had been raised
        // again.
        lesson.Click();
        EXPECT_EQ(lesson.completions, 1) << Name(m) << ": a completed lesson does not advance";
        // Removed at once, so that the old lesson can't answer the static events meant for the
        // next one.
        engine::DestroyImmediate(&lesson.steps->gameObject());
    }
}

// The chapter lesson is left out because its advance takes no delay. The clicks fall at 0 s and
// 0.5 s, each with a delay of 1 s, so they are due at 1.0 s and 1.5 s. The checks at 1.05 s and
// 1.55 s find index 1 and then 2. A second click that replaced the first would leave index 0 at
// 1.05 s, and one that was dropped would leave index 1 at the end.
TEST_F(HintLessonTest, TwoQuickDelayedGuidedClicksBothAdvanceOnRealTimeEachHidingItsStepAtOnce) {
    for (Member m : {Member::Shop, Member::Map}) {
        Lesson lesson(m, 3);
        world.StepFrames(1);
        lesson.Start();
        world.StepFrames(1);
        engine::Time::SetTimeScale(0.0f);  // the shop holds the game paused
        lesson.Click(1.0f);
        // Hiding and advancing are separate: the guide is gone at the click, but the index moves
        // only when the delay is over.
        EXPECT_EQ(lesson.Shown(), (std::vector<bool>{false, false, false})) << Name(m) << ": hidden at once";
        EXPECT_EQ(lesson.steps->currentItemIndex, 0) << Name(m);
        world.AdvanceSeconds(0.5f);
        // This click arrives while the first is still waiting, when no step object is shown.
        lesson.Click(1.0f);
        world.AdvanceSeconds(0.55f);
        EXPECT_EQ(lesson.steps->currentItemIndex, 1) << Name(m);
        EXPECT_EQ(lesson.Shown(), (std::vector<bool>{false, true, false})) << Name(m);
        world.AdvanceSeconds(0.5f);
        EXPECT_EQ(lesson.steps->currentItemIndex, 2) << Name(m) << ": the second click's own delay";
        EXPECT_EQ(lesson.Shown(), (std::vector<bool>{false, false, true})) << Name(m);
        // With three steps, index 2 is the last step, still to be clicked, so two advances must
        // not complete the lesson.
        EXPECT_FALSE(lesson.steps->isTutComplete) << Name(m);
        engine::Time::SetTimeScale(1.0f);
        engine::DestroyImmediate(&lesson.steps->gameObject());
    }
}

// Two clocks matter here. The guided click's delay runs on real time and so completes the lesson
// during the pause, while the report to the quest waits one second of scaled time and so starts
// counting only when play resumes.
TEST_F(HintLessonTest, TheShopLessonReportsToItsQuestOneSecondAfterPlayResumesAndBringsTheHudBack) {
    GameObject* hud = GameObject::Create("HUD");
    auto* ui = hud->AddComponent<UIManager>();
    GameObject* gameplay = GameObject::Create("GameplayCanvas");
    auto* group = gameplay->AddComponent<engine::ui::CanvasGroup>();
    // Starts the HUD invisible, so an alpha of 1 later can come only from the completion.
    group->SetAlpha(0.0f);
    ui->gpCanvasGroups = {group};
    std::vector<int> reported;
    // The subscription is declared after the list its callback writes to, so it is destroyed first
    // and can't write to a list that is gone.
    engine::Subscription listen =
        platform::quest::DataSynchronizer::Listen("ShopTutorial", [&](int v) { reported.push_back(v); });
    Lesson lesson(Member::Shop, 2);
    auto* sync = lesson.steps->gameObject().AddComponent<platform::quest::DataSynchronizer>();
    sync->synchronizerName = "ShopTutorial";
    // The lesson reports through this link, and the synchronizer's name must equal the one
    // listened to above.
    static_cast<InGameTutorialManagerShop*>(lesson.steps)->m_DataSynchronizer = sync;
    world.StepFrames(1);
    lesson.Start();
    world.StepFrames(1);
    engine::Time::SetTimeScale(0.0f);
    // The first click moves to step 1 at once. The second completes the lesson after 0.5 s of real
    // time, within the 0.6 s that follow.
    lesson.Click();
    lesson.Click(0.5f);
    world.AdvanceSeconds(0.6f);
    ASSERT_TRUE(lesson.steps->isTutComplete);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "the HUD comes back on completion";
    // Three seconds is well over the one-second wait, so a report on real time would have arrived.
    world.AdvanceSeconds(3.0f);
    EXPECT_TRUE(reported.empty()) << "scaled time: not while the shop keeps the game paused";
    engine::Time::SetTimeScale(1.0f);
    // 0.9 s and then 1.1 s after resuming lie on either side of the one-second wait. The paused
    // seconds count for nothing, and the value is reported exactly once.
    world.AdvanceSeconds(0.9f);
    EXPECT_TRUE(reported.empty());
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(reported, std::vector<int>{1});
}

// Step 0 has no clip and must raise no event at all: the listener reads the clip's name without a
// null check, so an event with an empty clip would crash here instead of adding an entry.
TEST_F(HintLessonTest, TheShopLessonNarratesOnlyStepsWithAClip) {
    std::vector<std::string> narrated;
    engine::Subscription listen = InGameTutorialManagerShop::tutorialObjectEnabledEvent.Subscribe(
        [&](std::shared_ptr<const engine::AudioClip> clip) { narrated.push_back(clip->name()); });
    Lesson lesson(Member::Shop, 2);
    // Set after the lesson woke but before step 1 is shown, which works because the clip is looked
    // up when its step is shown.
    lesson.steps->tutorialObjectsList[1].tutorialNarratorClip = engine::AudioClip::Create("step1", 1.0f);
    world.StepFrames(1);
    lesson.Start();
    lesson.Click();
    EXPECT_EQ(narrated, std::vector<std::string>{"step1"});
}

// The mode is changed before the lesson is made, so the refusal covers its waking as well as the
// later calls.
TEST_F(HintLessonTest, InCareerModeTheChapterLessonNeitherShowsNorAdvances) {
    global->currentGameMode = CurrentMode::CAREER;
    Lesson lesson(Member::Chapter, 2);
    world.StepFrames(1);
    lesson.Start();
    auto& chapters = *static_cast<InGameTutorialManager*>(lesson.steps);
    chapters.EnableNextTutorial(0);
    // With two steps, calls 0 and 1 would run the lesson to its end if the mode didn't block them,
    // so the index and the completion flag together show that neither got through.
    chapters.EnableNextTutorial(1);
    EXPECT_FALSE(lesson.panel->activeSelf());
    EXPECT_EQ(chapters.currentItemIndex, 0);
    EXPECT_FALSE(chapters.isTutComplete);
}

// The quest condition blocks only the showing, unlike career mode, which blocks the advance too.
// The index still follows the player's clicks unseen, and the last one stores the completion, so
// the lesson won't appear later for steps already taken.
TEST_F(HintLessonTest, BeforeTheWeaponEquipQuestTheChapterCallsAdvanceAndCompleteWithoutShowing) {
    PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 0);
    Lesson lesson(Member::Chapter, 4, "ChapterTutorialDone");
    world.StepFrames(1);
    lesson.Start();
    auto& chapters = *static_cast<InGameTutorialManager*>(lesson.steps);
    // Each call moves the index by one, so the loop variable matches the expected step every time.
    // Index 3 is the last of four and completes the lesson.
    for (int index = 0; index < 4; ++index) {
        chapters.EnableNextTutorial(index);
        EXPECT_FALSE(lesson.panel->activeSelf()) << index;
        EXPECT_EQ(lesson.Shown(), (std::vector<bool>{false, false, false, false})) << index;
    }
    EXPECT_TRUE(chapters.isTutComplete);
    EXPECT_EQ(PlayerPrefs::GetInt("ChapterTutorialDone"), 1);
}

// Traces the four steps. Leaving step 0 hides object 0, while leaving steps 1 and 2 hides nothing,
// so by index 3 objects 1, 2 and 3 are shown together.
TEST_F(HintLessonTest, TheChapterLessonAdvancesOnlyOnItsCurrentIndexAndHidesOnlyStepZerosObjects) {
    Lesson lesson(Member::Chapter, 4);
    world.StepFrames(1);
    lesson.Start();
    auto& chapters = *static_cast<InGameTutorialManager*>(lesson.steps);
    // Sent while the lesson is at step 0, as when the player reaches a later screen early.
    chapters.EnableNextTutorial(1);
    EXPECT_EQ(chapters.currentItemIndex, 0) << "another index than the current step does nothing";
    chapters.EnableNextTutorial(0);
    EXPECT_EQ(lesson.Shown(), (std::vector<bool>{false, true, false, false}));
    chapters.EnableNextTutorial(1);
    chapters.EnableNextTutorial(2);
    EXPECT_EQ(lesson.Shown(), (std::vector<bool>{false, true, true, true})) << "later steps keep theirs shown";
    EXPECT_EQ(chapters.currentItemIndex, 3);
    // The last step is left by the same call with its own index; there is no separate call to
    // complete.
    chapters.EnableNextTutorial(3);
    EXPECT_TRUE(chapters.isTutComplete);
}

// Only an exact 1 means done. 2 is tried as well as 0 so that a check for any non-zero value would
// fail.
TEST_F(HintLessonTest, AStoredCompletionBlocksTheLessonAfterARestartAndOnlyTheValueOneCounts) {
    struct Case {
        int stored;
        bool blocked;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{0, false}}) {
        for (Member m : kMembers) {
            PlayerPrefs::SetInt("Stored", c.stored);
            // Written out before the restart so the value outlives it. This also keeps the
            // weapon-equip preference from SetUp, without which the chapter lesson wouldn't show.
            PlayerPrefs::Save();
            world.Restart();
            // The manager from before the restart is gone with the other objects, so the game mode
            // has to be set again before the lesson wakes.
            global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
            global->currentGameMode = CurrentMode::OPENWORLD;
            Lesson lesson(m, 2, "Stored");
            world.StepFrames(1);
            // Started even when blocked: the stored completion must hold against the normal start
            // and not just keep the lesson idle.
            lesson.Start();
            world.StepFrames(1);
            EXPECT_EQ(lesson.steps->isTutComplete, c.blocked) << Name(m) << " " << c.stored;
            EXPECT_EQ(lesson.panel->activeSelf(), !c.blocked) << Name(m) << " " << c.stored;
            EXPECT_EQ(lesson.steps->currentItemIndex, 0) << Name(m) << ": the step index is not stored";
        }
    }
}

// Index 0 of an empty list and index 5 are both outside the steps. The panel must stay hidden too,
// or the player would see an empty box.
TEST_F(HintLessonTest, ShowingAStepOfAnEmptyLessonOrPastItsEndLogsAndShowsNothing) {
    for (Member m : kMembers) {
        Lesson lesson(m, 0);
        world.StepFrames(1);
        engine::Debug::ClearCapture();
        lesson.steps->EnableCurrentTutorial();
        EXPECT_FALSE(lesson.panel->activeSelf()) << Name(m);
        EXPECT_TRUE(engine::Debug::CapturedContains("no step 0 of 0 to show")) << Name(m);
        // Sets the index directly, since an ordinary advance on an empty lesson wouldn't reach 5.
        lesson.steps->currentItemIndex = 5;
        lesson.steps->EnableCurrentTutorial();
        EXPECT_FALSE(lesson.panel->activeSelf()) << Name(m);
    }
}

// Two preferences are involved: one unlocks the map icons as soon as the lesson starts, the other
// marks the lesson done at its end. Keeping them apart lets a player who quits half way use the
// map and still see the lesson again.
TEST_F(HintLessonTest, TheMapLessonUnlocksTheMapIconsAtItsStartAndStoresItsOwnKeyOnlyAtItsEnd) {
    {
        // The block ends this lesson before the restart, because its pointers refer to objects
        // that the restart removes.
        Lesson lesson(Member::Map, 2, "MapTutorialDone");
        world.StepFrames(1);
        lesson.Start();
        EXPECT_EQ(PlayerPrefs::GetInt("IsQuestMapTutorialComplete"), 1);
        lesson.Click();
        // One of two steps is done, so the key is still unset when the preferences are saved.
        EXPECT_EQ(PlayerPrefs::GetInt("MapTutorialDone"), 0);
        PlayerPrefs::Save();
    }
    // The app quits half way: the icons stay unlocked and the lesson starts again from step 0.
    world.Restart();
    GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>()->currentGameMode = CurrentMode::OPENWORLD;
    EXPECT_EQ(PlayerPrefs::GetInt("IsQuestMapTutorialComplete"), 1);
    Lesson lesson(Member::Map, 2, "MapTutorialDone");
    int raised = 0;
    // Subscribed before the start, so the count covers the whole second run and shows a single
    // raise at its end.
    engine::Subscription complete = Tutorial_StartQuestFromMap::tutCompleteEvent.Subscribe([&] { ++raised; });
    world.StepFrames(1);
    lesson.Start();
    // Step 0 is shown again although the first run had reached step 1, because the index isn't
    // kept.
    EXPECT_EQ(lesson.Shown(), (std::vector<bool>{true, false}));
    lesson.Click();
    lesson.Click();
    EXPECT_EQ(PlayerPrefs::GetInt("MapTutorialDone"), 1);
    EXPECT_EQ(raised, 1);
}

// Goes through the real button instead of the event, so it also covers the guide's link to its
// button. Without the delay the index is 1 straight after the press and stays there. With it, the
// index is 0 at 2.9 s and 1 at 3.1 s, which puts the default delay at about three seconds.
TEST_F(HintLessonTest, AGuidedMapButtonAdvancesAtOnceOrAfterItsDefaultDelay) {
    for (const bool useDelay : {false, true}) {
        Lesson lesson(Member::Map, 2);
        GameObject* go = GameObject::Create("Guide");
        auto* button = go->AddComponent<engine::ui::Button>();
        go->AddComponent<EventBasedQuestTutorialButton>()->useDelayForNextStep = useDelay;
        // The guide connects to its button when it first runs, so a press before this frame would
        // do nothing.
        world.StepFrames(1);
        lesson.Start();
        button->onClick.Invoke();
        EXPECT_EQ(lesson.steps->currentItemIndex, useDelay ? 0 : 1) << useDelay;
        world.AdvanceSeconds(2.9f);
        EXPECT_EQ(lesson.steps->currentItemIndex, useDelay ? 0 : 1) << useDelay;
        world.AdvanceSeconds(0.2f);
        EXPECT_EQ(lesson.steps->currentItemIndex, 1) << useDelay;
        engine::DestroyImmediate(&lesson.steps->gameObject());
        // The guide is separate from the lesson's objects and has to be removed on its own before
        // the next pass.
        engine::DestroyImmediate(go);
    }
}

// Guards the placed prefabs and not the classes: if two lessons shared a key, finishing one would
// store the other as done and the player would never see it.
TEST_F(HintLessonTest, TheCitysLessonsUseDistinctKeys) {
    std::vector<std::string> keys;
    for (const char* prefab : {"ShopLesson", "ChapterLesson", "MapLesson"}) {
        GameObject& root = content::Place(prefab);
        // Asking for the shared base type finds whichever lesson class the prefab carries, so one
        // loop serves all three.
        auto* lesson = root.GetComponent<InGameTutorialSteps>();
        ASSERT_NE(lesson, nullptr) << prefab;
        keys.push_back(lesson->tutorialPref);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"ShopTutorialDone", "ChapterTutorialDone", "MapTutorialDone"}));
}

}  // namespace
