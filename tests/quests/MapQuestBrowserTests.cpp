// The big map's quest browser: its buttons by mode, its idle and quest-running states, the quest icons'
// selection and pulse, and what a quest object or an unknown id does to it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/HelperFunctionsTQ.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Image.h"
#include "quests/CareerModeMissionManager.h"
#include "quests/MapBasedQuestManager.h"
#include "quests/MapIcon_Quest.h"
#include "quests/QuestDetailsUI.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "tests/quests/QuestTestKit.h"

namespace {

using engine::GameObject;
using quest_test::MakeButton;
using quest_test::MakeText;

// Each call makes a new sprite object, so a test can tell two pictures apart by pointer as well as
// by name. The icon tests compare pointers, and the details panel check compares names.
std::shared_ptr<const engine::ui::Sprite> Sprite(const std::string& name) {
    auto s = std::make_shared<engine::ui::Sprite>();
    s->name = name;
    return s;
}

// Builds one quest record for the lists in the browser's UI. The mode and number go into
// questInfo, the pair that an icon or a quest object is matched against.
QuestScript* BookEntry(int number, const std::string& name, SelectedQuestMode mode) {
    GameObject* go = GameObject::Create("Book " + name);
    // Switched off before the component is added, so the entry serves as data to look up. Where a
    // test wants a quest to count as live, it raises questEnabledEvent by hand.
    go->SetActive(false);
    auto* quest = go->AddComponent<QuestScript>();
    quest->questNumber = number;
    quest->questName = name;
    quest->questDescription = name + " DESCRIPTION";
    // Gives each number its own reward: 1 becomes 150, 2 becomes 250 and 3 becomes 350. The icon
    // test relies on the 150.
    quest->questPoints = 100 * number + 50;
    quest->questInfo = {number, mode};
    return quest;
}

// Three open-world quests with their manager, a mission manager without missions (it records the index it is
// asked for) and the browser with its side bar, details panel and dialogue.
struct BrowserScene {
    quest_test::QuestScene quests;
    CareerModeMissionManager* missions = nullptr;
    MapBasedQuestManager* browser = nullptr;
    // In creation order: 0 is QUEST, 1 PROPERTIES, 2 SUBWAYS and 3 TRAININGMISSIONS. Running, Idle
    // and the toggle test index it by these positions.
    std::vector<MapMainCategoryToggle*> toggles;
    engine::ui::ToggleGroup* group = nullptr;
    // The values raised on showBigMapUIEvent, oldest first. Recording starts before the browser is
    // activated, so entries from start-up may be in here and tests look at the last one.
    std::vector<bool> bigMapEvents;
    std::vector<SelectedQuestMode> startedFromMap;
    // The handlers capture this and write to the two vectors above, so the subscriptions are held
    // as long as the scene. As the last member, it is destroyed before those vectors.
    std::vector<engine::Subscription> listening;

    // Wires everything while the browser's root is inactive, then activates the quest scene, then
    // the root, and ends in the idle state that every fixture test starts from.
    void Build(engine::testing::World& world) {
        // The preferences are written before any manager exists, so start-up already sees the
        // first quest as current and both introductory steps as done.
        engine::PlayerPrefs::SetInt(TQConstants::CURRENT_QUEST_INDEX, 0);
        engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
        engine::PlayerPrefs::SetInt("IsQuestMapTutorialComplete", 1);
        // Three givers give the manager the indices 0 to 2, while map ids run from 1 to 3.
        quests.Build(3);
        missions = GameObject::Create("CareerMissions")->AddComponent<CareerModeMissionManager>();
        GameObject* root = GameObject::Create("MapQuestBrowser");
        // Kept inactive until all references below are set, so the browser does not come up with a
        // half-filled mapQuestUI.
        root->SetActive(false);
        browser = root->AddComponent<MapBasedQuestManager>();
        MapQuestUI& ui = browser->mapQuestUI;
        group = GameObject::Create("SideBar")->AddComponent<engine::ui::ToggleGroup>();
        for (MapUISideToggleType type : {MapUISideToggleType::QUEST, MapUISideToggleType::PROPERTIES,
                                         MapUISideToggleType::SUBWAYS, MapUISideToggleType::TRAININGMISSIONS}) {
            GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>("Toggle" + std::to_string(static_cast<int>(type)));
            // All four toggles share one group, so switching one on switches the previous one off.
            // The toggle test depends on this to see the QUEST items hidden.
            go->AddComponent<engine::ui::Toggle>()->SetGroup(group);
            auto* toggle = go->AddComponent<MapMainCategoryToggle>();
            toggle->toggleType = type;
            toggle->toggleItems = GameObject::Create("Items");
            // Each toggle gets its own items object, so showing one category's items can be told
            // from showing another's.
            toggle->selectedImages.emplace_back(&MakeText("Caption")->gameObject());
            ui.mainCategoryToggleList.emplace_back(toggle);
            toggles.push_back(toggle);
        }
        ui.btnStart = MakeButton("Start");
        ui.btnAbort = MakeButton("Abort");
        ui.btnRestart = MakeButton("Restart");
        ui.backToGP = MakeButton("Back");
        GameObject* panel = GameObject::Create("Details");
        // Starts hidden, so a test can tell whether a tap opened the panel. An icon with an
        // unknown id must leave it hidden.
        panel->SetActive(false);
        auto* details = panel->AddComponent<QuestDetailsUI>();
        details->questNameText = MakeText("Name");
        details->questDescriptionText = MakeText("Description");
        details->rewardText = MakeText("Reward");
        details->questIcon = GameObject::CreateWith<engine::ui::RectTransform>("Icon")->AddComponent<engine::ui::Image>();
        ui.questDetailsUI = details;
        ui.mapDialogue = GameObject::Create("Dialogue");
        ui.mapDialogue->SetActive(false);
        ui.mapDialogueText = MakeText("Question");
        ui.closeDialogueButton = MakeButton("No");
        ui.confirmAbortQuestButton = MakeButton("YesAbort");
        ui.confirmRestartQuestButton = MakeButton("YesRestart");
        // Ids 1 to 3 get the names OPEN 1 to OPEN 3, so the text in the details panel shows which
        // entry was looked up.
        for (int n = 1; n <= 3; ++n)
            ui.openWorldQuests.emplace_back(BookEntry(n, "OPEN " + std::to_string(n), SelectedQuestMode::OPENWORLD));
        // The only career entry has id 1. The career ids 3 and 9 used below therefore have no
        // details, yet they still reach the mission manager.
        ui.careerModeQuests.emplace_back(BookEntry(1, "MISSION 1", SelectedQuestMode::CAREER));
        listening.push_back(MapBasedQuestManager::showBigMapUIEvent.Subscribe(nullptr, [this](bool show) { bigMapEvents.push_back(show); }));
        listening.push_back(MapBasedQuestManager::questStartedFromMapEvent.Subscribe(
            nullptr, [this](SelectedQuestMode mode) { startedFromMap.push_back(mode); }));
        // The quest manager comes up before the browser, which passes open-world starts and aborts
        // on to it.
        quests.Activate(world);
        root->SetActive(true);
        world.StepFrames(1);
        // Called explicitly so that the tests begin from idle whatever the start-up frame did.
        browser->EnableMapQuestUI();
    }

    // Takes the place of an icon tap for the button tests. It sets the id, mode and pictures
    // directly and leaves the details panel and selectedQuestID alone, so a change in those comes
    // from the button.
    void Select(int id, SelectedQuestMode mode) {
        browser->idAndModeInfo = {id, mode};
        browser->spriteInfo = {Sprite("default"), Sprite("selected")};
    }
    // Reads the button's own switch, not whether its parents are active, because these buttons are
    // not placed under a panel here.
    bool Shown(engine::ui::Button* button) const { return button->gameObject().activeSelf(); }
    // The quest-running state: abort and restart replace start, the QUEST toggle stays while
    // PROPERTIES goes, and the QUEST items are folded away. It is not the negation of Idle; a
    // browser switched over halfway fails both.
    bool Running() const {
        const MapQuestUI& ui = browser->mapQuestUI;
        return browser->isQuestActive && !Shown(ui.btnStart.get()) && Shown(ui.btnAbort.get()) && Shown(ui.btnRestart.get()) &&
               toggles[0]->gameObject().activeSelf() && !toggles[1]->gameObject().activeSelf() &&
               !toggles[0]->toggleItems->activeSelf();
    }
    // The idle state: start is offered, all four categories are shown, the QUEST items are open
    // and the group must keep one toggle on.
    bool Idle() const {
        const MapQuestUI& ui = browser->mapQuestUI;
        bool allShown = true;
        for (auto* t : toggles) allShown = allShown && t->gameObject().activeSelf();
        return !browser->isQuestActive && Shown(ui.btnStart.get()) && !Shown(ui.btnAbort.get()) &&
               !Shown(ui.btnRestart.get()) && allShown && toggles[0]->toggleItems->activeSelf() && !group->allowSwitchOff;
    }
    QuestManagerScript& manager() { return *quests.manager; }
    // The giver's two lines, after which a started quest is spawned.
    void ThroughTheLines(engine::testing::World& world) {
        // One tap for each line. The button test calls this for every row, including those that
        // start nothing, so the taps must leave an idle manager unchanged.
        quest_test::Tap(manager().questUI.dialogueContinueButton.get());
        quest_test::Tap(manager().questUI.dialogueContinueButton.get());
        world.StepFrames(2);
    }
};

class MapQuestBrowserTest : public ::testing::Test, public BrowserScene {
protected:
    // Constructed after the BrowserScene base and destroyed before it. The scene's pointers start
    // as null and are filled from SetUp, when the world exists.
    engine::testing::World world;
    void SetUp() override { Build(world); }
};

// One row gives the selection, the button pressed and the whole expected outcome, including the
// parts that must stay untouched.
struct ButtonCase {
    const char* name;
    QuestDetailsButtonType type;
    SelectedQuestMode mode;
    int id;
    // Compared with the last big map event: true means that the last value raised was false, which
    // closes the map.
    bool closesMap;
    int startedQuestIndex;  // -1: the open-world manager started nothing
    int missionIndex;       // -1: the mission manager was not asked
    const char* question;   // the dialogue's text, or null when it stays hidden
    // The state after the click. The abort and restart rows are false because no quest was started
    // before them, and the first click merely asks a question.
    bool running;
};

class MapQuestButtonTest : public MapQuestBrowserTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MapQuestButtonTest, DoesWhatItsRowSays) {
    const ButtonCase& c = GetParam();
    Select(c.id, c.mode);
    // Index 0 could be a real mission, so -1 is written first to show whether the mission manager
    // was asked at all.
    missions->currentMissionIndex = -1;
    browser->DetailsButtonClicked(c.type);
    ThroughTheLines(world);
    // The empty check comes first because back() on an empty vector is undefined. Earlier events
    // do not count, only the final one.
    EXPECT_EQ(!bigMapEvents.empty() && !bigMapEvents.back(), c.closesMap);
    QuestScript* running = manager().activeCustomQuest.get();
    // The giver index holds a number even when no quest runs, so it counts only when there is an
    // active quest. Otherwise -1 is compared.
    EXPECT_EQ(running ? manager().currentQuestGiverIndex : -1, c.startedQuestIndex);
    EXPECT_EQ(missions->currentMissionIndex, c.missionIndex);
    const MapQuestUI& ui = browser->mapQuestUI;
    EXPECT_EQ(ui.mapDialogue->activeSelf(), c.question != nullptr);
    if (c.question) {
        EXPECT_EQ(ui.mapDialogueText->text, c.question);
        // Both questions share one dialogue, so exactly one of the two confirm buttons may show,
        // matching the button that was pressed.
        const bool abort = c.type == QuestDetailsButtonType::ABORT;
        EXPECT_EQ(Shown(ui.confirmAbortQuestButton.get()), abort);
        EXPECT_EQ(Shown(ui.confirmRestartQuestButton.get()), !abort);
    }
    EXPECT_EQ(c.running ? Running() : Idle(), true);
    // A start is announced once with the selected mode, even for NONE, where neither manager
    // starts anything but the browser still goes to its running state.
    if (c.type == QuestDetailsButtonType::START) {
        ASSERT_EQ(startedFromMap.size(), 1u);
        EXPECT_EQ(startedFromMap[0], c.mode);
        EXPECT_EQ(browser->selectedQuestID, c.id);
    } else {
        EXPECT_TRUE(startedFromMap.empty());
    }
    if (c.mode == SelectedQuestMode::CAREER && c.type == QuestDetailsButtonType::START) {
        EXPECT_FALSE(manager().canStartNextQuest) << "the open world's countdown and call stop first";
    }
}

// The row's name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MapQuestButtonTest,
    ::testing::Values(
        ButtonCase{"BackToGameplay", QuestDetailsButtonType::BACKTOGP, SelectedQuestMode::OPENWORLD, 2, true, -1, -1, nullptr, false},
        // Map id 2 is the open-world manager's quest 1; a career mission starts with the id itself.
        ButtonCase{"StartOpenWorld", QuestDetailsButtonType::START, SelectedQuestMode::OPENWORLD, 2, true, 1, -1, nullptr, true},
        ButtonCase{"StartCareer", QuestDetailsButtonType::START, SelectedQuestMode::CAREER, 3, true, -1, 3, nullptr, true},
        ButtonCase{"StartNone", QuestDetailsButtonType::START, SelectedQuestMode::NONE, 2, true, -1, -1, nullptr, true},
        ButtonCase{"Abort", QuestDetailsButtonType::ABORT, SelectedQuestMode::OPENWORLD, 2, false, -1, -1,
                   "DO YOU WANT TO ABORT CURRENT QUEST?", false},
        ButtonCase{"Restart", QuestDetailsButtonType::RESTART, SelectedQuestMode::OPENWORLD, 2, false, -1, -1,
                   "DO YOU WANT TO RESTART CURRENT QUEST?", false}),
    [](const ::testing::TestParamInfo<ButtonCase>& row) { return std::string(row.param.name); });

TEST_F(MapQuestBrowserTest, AStartedQuestRunsUntilItCompletes) {
    Select(3, SelectedQuestMode::OPENWORLD);
    browser->DetailsButtonClicked(QuestDetailsButtonType::START);
    world.StepFrames(1);
    EXPECT_TRUE(Running());
    // Raised by hand without going through the giver's lines, since the subject is the browser's
    // reaction and not the quest. No frame passes before the check, so the switch to idle must
    // happen inside the event.
    QuestManagerScript::QuestCompleteEvent.Raise(manager().activeCustomQuest.get());
    EXPECT_TRUE(Idle());
    // A career completion returns it to idle too.
    browser->DetailsButtonClicked(QuestDetailsButtonType::START);
    EXPECT_TRUE(Running());
    // The event carries a null mission, so the browser's handler must not depend on its argument.
    QuestManagerScriptCareerMode::QuestCompleteEvent.Raise(nullptr);
    EXPECT_TRUE(Idle());
}

TEST_F(MapQuestBrowserTest, AConfirmedAbortGoesIdleAndRestartsTheCall) {
    Select(2, SelectedQuestMode::OPENWORLD);
    browser->DetailsButtonClicked(QuestDetailsButtonType::START);
    ThroughTheLines(world);
    // The abort needs a spawned quest. Without this check, a failed start would show up further
    // down as a missing abort event.
    ASSERT_TRUE(manager().activeCustomQuest);
    std::vector<QuestScript*> aborted;
    auto sub = QuestManagerScript::OnQuestAbortedEvent.Subscribe(nullptr, [&](QuestScript* q) { aborted.push_back(q); });
    browser->DetailsButtonClicked(QuestDetailsButtonType::ABORT);
    // The first click opens the question and leaves the quest alone; this second one aborts. The
    // count below must be one for the pair.
    browser->DetailsButtonClicked(QuestDetailsButtonType::CONFIRMABORT);
    world.StepFrames(1);
    EXPECT_EQ(aborted.size(), 1u);
    EXPECT_FALSE(browser->mapQuestUI.mapDialogue->activeSelf());
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(manager().canStartNextQuest) << "the phone-call routine starts over";
    // Half a second past the first delay. Either the next-quest panel or the call panel may be
    // showing by then, and both prove that the routine runs again.
    world.AdvanceSeconds(QuestManagerScript::kFirstCallDelay + 0.5f);
    EXPECT_TRUE(manager().questUI.nextQuestParent->activeSelf() || manager().questUI.callUIParent->activeSelf());
}

TEST_F(MapQuestBrowserTest, AConfirmedRestartStartsTheSameQuestAgainAndStaysRunning) {
    Select(2, SelectedQuestMode::OPENWORLD);
    browser->DetailsButtonClicked(QuestDetailsButtonType::START);
    ThroughTheLines(world);
    // Kept to prove that a quest ran before the restart. It is not compared afterwards, as the
    // restarted quest may be a different object.
    const QuestScript* first = manager().activeCustomQuest.get();
    ASSERT_TRUE(first);
    int aborts = 0;
    auto sub = QuestManagerScript::OnQuestAbortedEvent.Subscribe(nullptr, [&](QuestScript*) { ++aborts; });
    browser->DetailsButtonClicked(QuestDetailsButtonType::RESTART);
    browser->DetailsButtonClicked(QuestDetailsButtonType::CONFIRMRESTART);
    // A restart goes through the giver's lines again. It also raises one abort event on the way,
    // and map id 2 must end at giver index 1 as before.
    ThroughTheLines(world);
    EXPECT_EQ(aborts, 1);
    EXPECT_EQ(manager().currentQuestGiverIndex, 1);
    EXPECT_TRUE(manager().activeCustomQuest);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(browser->mapQuestUI.mapDialogue->activeSelf());
}

TEST_F(MapQuestBrowserTest, TheCategoryTogglesShowTheirItemsWhileIdleAndFoldTheDetailsWhileRunning) {
    auto* properties = toggles[1]->gameObject().GetComponent<engine::ui::Toggle>();
    // Goes through the real toggle and its group, so the browser hears of both the toggle switched
    // on and the one switched off.
    properties->SetIsOn(true);
    EXPECT_TRUE(toggles[1]->toggleItems->activeSelf());
    EXPECT_FALSE(toggles[0]->toggleItems->activeSelf());
    EXPECT_EQ(browser->selectedMainCategory, MapUISideToggleType::PROPERTIES);
    EXPECT_EQ(toggles[1]->selectedImages[0]->GetComponent<engine::ui::Text>()->color, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(toggles[0]->selectedImages[0]->GetComponent<engine::ui::Text>()->color, engine::Color::white);

    // Enters the running state directly, with no quest started, because only the interface is
    // under test.
    browser->UpdateUIOnQuestStart();
    browser->MainToggleClicked(toggles[0], false);
    // While running, the one visible toggle may be switched off, which folds the details. In idle
    // the group forbids it, so a category stays selected.
    EXPECT_TRUE(group->allowSwitchOff);
    EXPECT_EQ(browser->mapQuestUI.questDetailsUI->lastState, "Collapse");
    EXPECT_FALSE(toggles[0]->toggleItems->activeSelf()) << "running, the items stay as they are";
}

MapIcon_Quest* MakeIcon(const char* name, int id) {
    GameObject* go = GameObject::Create(name);
    auto* icon = go->AddComponent<MapIcon_Quest>();
    // The picture is a child with its own transform. A tap scales this child, while the tween is
    // looked up on the icon's own object.
    icon->iconTransform = &GameObject::Create("Picture", &go->transform())->transform();
    icon->idAndModeInfo = {id, SelectedQuestMode::OPENWORLD};
    icon->spriteInfo = {Sprite(std::string(name) + " default"), Sprite(std::string(name) + " selected")};
    return icon;
}

TEST_F(MapQuestBrowserTest, TappingAnIconShowsItsQuestAndASecondIconResetsTheFirst) {
    MapIcon_Quest* first = MakeIcon("First", 1);
    MapIcon_Quest* second = MakeIcon("Second", 3);
    world.StepFrames(1);
    // A known starting scale lets the 1.2 after the tap and the 1.0 after the reset be checked
    // exactly.
    first->iconTransform->SetLocalScale({1, 1, 1});
    first->ClickIcon();
    EXPECT_EQ(first->currentSprite, first->spriteInfo.selectedSprite);
    EXPECT_FLOAT_EQ(first->iconTransform->localScale().x, 1.2f);
    EXPECT_TRUE(engine::Tweens::IsTweening(first->gameObject()));
    const QuestDetailsUI& details = *browser->mapQuestUI.questDetailsUI;
    EXPECT_TRUE(details.gameObject().activeSelf());
    EXPECT_EQ(details.questNameText->text, "OPEN 1");
    EXPECT_EQ(details.rewardText->text, "150");
    // The panel shows the default picture even though the icon itself now shows the selected one.
    EXPECT_EQ(details.questIcon->sprite.name, "First default");
    EXPECT_EQ(details.lastState, "Expand");

    // The same icon again while it shows as selected: nothing.
    details.questNameText->text = "unchanged";
    // The marker text written above would be overwritten if the panel were filled again, which
    // comparing with OPEN 1 could not reveal.
    first->ClickIcon();
    EXPECT_EQ(details.questNameText->text, "unchanged");

    second->ClickIcon();
    // The browser remembers the icon tapped before and resets it fully: flag, picture, scale and
    // tween. Only then does the second icon become previousIcon.
    EXPECT_FALSE(first->isClicked);
    EXPECT_EQ(first->currentSprite, first->spriteInfo.defaultSprite);
    EXPECT_FLOAT_EQ(first->iconTransform->localScale().x, 1.0f);
    EXPECT_FALSE(engine::Tweens::IsTweening(first->gameObject()));
    EXPECT_EQ(browser->previousIcon.get(), second);
    EXPECT_EQ(browser->selectedQuestID, 3);
    EXPECT_EQ(details.questNameText->text, "OPEN 3");
}

TEST_F(MapQuestBrowserTest, TheIconPulsesAfterThreeSecondsThenTwoSecondsAfterEachPulse) {
    MapIcon_Quest* icon = MakeIcon("Icon", 1);
    world.StepFrames(1);
    icon->ClickIcon();
    // A pulse is two half-second legs: the first ends 4 s in, the second starts 2 s later and ends at 7 s.
    world.AdvanceSeconds(3.9f);
    // A pulse is counted when its wait begins, not when the picture moves. At 3.9 s the first has
    // not ended, so the count is 1; at 4.1 s the second's wait is on, giving 2; at 7.1 s the
    // third's, giving 3.
    EXPECT_EQ(icon->pulsesStarted, 1);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(icon->pulsesStarted, 2);
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(icon->pulsesStarted, 3);
    icon->ResetIcon();
    // Longer than a full cycle of two seconds' wait and one second's pulse, so a sequence that
    // survived the reset would have raised the count.
    world.AdvanceSeconds(5.0f);
    EXPECT_EQ(icon->pulsesStarted, 3);
}

TEST_F(MapQuestBrowserTest, AQuestObjectChangesTheBrowserOnlyAfterTheMapLesson) {
    // The name differs from the book's OPEN 3 under the same id, which shows that the details come
    // from the browser's list and not from the live quest.
    QuestScript* quest = BookEntry(3, "LIVE", SelectedQuestMode::OPENWORLD);
    quest->spriteInfo = {Sprite("live"), Sprite("live selected")};
    // Changed after the browser has started, so the preference must be read when the event
    // arrives.
    engine::PlayerPrefs::SetInt("IsQuestMapTutorialComplete", 0);
    QuestScript::questEnabledEvent.Raise(quest);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(browser->selectedQuestID, -1);

    engine::PlayerPrefs::SetInt("IsQuestMapTutorialComplete", 1);
    QuestScript::questEnabledEvent.Raise(quest);
    EXPECT_TRUE(Running());
    EXPECT_EQ(browser->selectedQuestID, 3);
    EXPECT_EQ(browser->spriteInfo.defaultSprite->name, "live");
    EXPECT_EQ(browser->mapQuestUI.questDetailsUI->questNameText->text, "OPEN 3") << "the details of its map id";

    // Without pictures it still runs, but the details stay.
    browser->EnableMapQuestUI();
    // This entry has no sprites set, so the browser skips the selection: id 1 does not replace the
    // 3 chosen before.
    QuestScript* bare = BookEntry(1, "BARE", SelectedQuestMode::OPENWORLD);
    QuestScript::questEnabledEvent.Raise(bare);
    EXPECT_TRUE(Running());
    EXPECT_EQ(browser->selectedQuestID, 3);
}

TEST_F(MapQuestBrowserTest, AnUnknownIdSetsTheModeLeavesTheDetailsAndStillStartsById) {
    MapIcon_Quest* icon = MakeIcon("Stray", 9);
    icon->idAndModeInfo.iconModeType = SelectedQuestMode::CAREER;
    world.StepFrames(1);
    // Set to the other mode first, so that the change made by the tap can be seen.
    quests.global->currentQuestMode = SelectedQuestMode::OPENWORLD;
    icon->ClickIcon();
    EXPECT_FALSE(browser->mapQuestUI.questDetailsUI->gameObject().activeSelf());
    EXPECT_EQ(quests.global->currentQuestMode, SelectedQuestMode::CAREER);
    browser->DetailsButtonClicked(QuestDetailsButtonType::START);
    // The id is handed over unchecked against the list. With no missions present,
    // GetCurrentMission must cope with index 9 and return nothing.
    EXPECT_EQ(missions->currentMissionIndex, 9);
    EXPECT_FALSE(missions->GetCurrentMission());

    // An open-world id past the givers starts nothing.
    Select(40, SelectedQuestMode::OPENWORLD);
    // Calls the start directly. Id 40 would be giver index 39, far past the last index 2, and must
    // be ignored without a crash.
    browser->StartQuestFromGameplay();
    world.StepFrames(1);
    EXPECT_FALSE(manager().activeCustomQuest);
}

// The city's browser prefab carries every reference the browser uses, so each button does its part there too.
TEST(MapQuestBrowserPrefabTest, TheCityBrowserIsFullyWired) {
    // Uses a bare world instead of the fixture, so every reference checked below has to come from
    // the prefab itself.
    engine::testing::World world;
    const std::optional<engine::Prefab> prefab = engine::PrefabRegistry::Find("MapQuestBrowser");
    ASSERT_TRUE(prefab);
    GameObject* root = engine::Instantiate(*prefab, nullptr);
    world.StepFrames(1);
    auto* browser = root->GetComponent<MapBasedQuestManager>();
    ASSERT_TRUE(browser);
    const MapQuestUI& ui = browser->mapQuestUI;
    EXPECT_EQ(ui.mainCategoryToggleList.size(), 4u);
    for (const auto& toggle : ui.mainCategoryToggleList) {
        ASSERT_TRUE(toggle);
        EXPECT_TRUE(toggle->toggleItems);
        EXPECT_TRUE(toggle->gameObject().GetComponent<engine::ui::Toggle>());
    }
    // The list holds addresses, so the references are not copied, and dereferencing one tests
    // whether it is set.
    for (const auto* button : {&ui.btnStart, &ui.btnAbort, &ui.btnRestart, &ui.backToGP, &ui.closeDialogueButton,
                               &ui.confirmAbortQuestButton, &ui.confirmRestartQuestButton})
        EXPECT_TRUE(*button);
    ASSERT_TRUE(ui.questDetailsUI);
    EXPECT_TRUE(ui.questDetailsUI->questNameText && ui.questDetailsUI->questIcon &&
                ui.questDetailsUI->questDescriptionText && ui.questDetailsUI->rewardText &&
                ui.questDetailsUI->collapseDetailsBtn);
    ASSERT_TRUE(ui.mapDialogue && ui.mapDialogueText);
    // The dialogue counts as active in the hierarchy only if its parents are active too, so the
    // panel is opened first. The lookup needs a child named Panel.
    root->transform().Find("Panel")->gameObject().SetActive(true);
    // Pressed through the button's own event, which also proves that the browser is listening to
    // it.
    ui.btnRestart->onClick.Invoke();
    EXPECT_TRUE(ui.mapDialogue->activeInHierarchy());
    EXPECT_TRUE(ui.confirmRestartQuestButton->gameObject().activeSelf());
    ui.closeDialogueButton->onClick.Invoke();
    EXPECT_FALSE(ui.mapDialogue->activeSelf());
}

}  // namespace
