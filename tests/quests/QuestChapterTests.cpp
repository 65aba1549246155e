// The quest chapters: the saved record's exact form and how stored records of the wrong shape load, how quest
// completions move through a chapter and on to the next, when the record is saved, and the panel's texts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ObjectiveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/ui/Toggle.h"
#include "quests/ChapterBasedQuestUIScript.h"
#include "quests/ChaptersJsonData.h"
#include "tests/quests/QuestTestKit.h"

namespace {

using engine::GameObject;
using quest_test::MakeText;
using S = QuestStatus;

// The exact stored text, without spaces and with the fields in this order, since ToJson is
// compared with it character by character. Statuses are stored as numbers: 0 locked, 1 active, 2
// complete.
constexpr const char* kKnown =
    R"({"currentChapterIndex":1,"chapterUnlockedList":[true,true],"questStatusData":[{"questStatusList":[2,2,2]},{"questStatusList":[1,0]}]})";

// Turns statuses into the numbers used in the stored text, so expected lists can be written and
// compared in the same form.
std::vector<int> Numbers(const std::vector<QuestStatus>& statuses) {
    std::vector<int> out;
    for (QuestStatus s : statuses) out.push_back(static_cast<int>(s));
    return out;
}

TEST(ChaptersRecordTest, IsWrittenCompactInFieldOrderAndReadsBack) {
    ChaptersJsonData record;
    ASSERT_TRUE(record.ReadFrom(kKnown));
    EXPECT_EQ(record.currentChapterIndex, 1);
    EXPECT_EQ(record.chapterUnlockedList, (std::vector<bool>{true, true}));
    ASSERT_EQ(record.questStatusData.size(), 2u);
    EXPECT_EQ(Numbers(record.questStatusData[1].questStatusList), (std::vector<int>{1, 0}));
    // Closes the round trip: a record that was read must be written back identically, or saved
    // games would change just by loading.
    EXPECT_EQ(record.ToJson(), kKnown);
}

// A chapter with locked statuses but no name or quests. Fitting a record needs no more than the
// number of statuses.
QuestChapter Chapter(std::size_t quests) {
    QuestChapter chapter;
    chapter.questStatusList.assign(quests, S::LOCKED);
    return chapter;
}

// The fallback that a record is fitted against. Its first quest is active and its second chapter
// closed, so values taken from here differ from plain zeros. The sizes 3 and 2 match the chapters
// in the test below.
ChaptersJsonData SceneRecord() {
    ChaptersJsonData scene;
    scene.chapterUnlockedList = {true, false};
    scene.questStatusData = {{{S::ACTIVE, S::LOCKED, S::LOCKED}}, {{S::LOCKED, S::LOCKED}}};
    return scene;
}

// The stored text and the record expected after fitting: first and second are the status lists of
// the two chapters.
struct StoredCase {
    const char* name;
    const char* stored;
    int chapter;
    std::vector<bool> unlocked;
    std::vector<int> first, second;
};

class StoredRecordTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredRecordTest, IsFittedToTheChapters) {
    const StoredCase& c = GetParam();
    const std::vector<QuestChapter> chapters = {Chapter(3), Chapter(2)};
    ChaptersJsonData record = SceneRecord();
    // The result is ignored on purpose, because a text that cannot be parsed must still end in a
    // usable record. The record starts as the scene's values, which remain wherever reading
    // supplies nothing.
    record.ReadFrom(c.stored);
    // Runs after reading, since the stored lists can have any length. Afterwards there is one
    // entry per chapter and one status per quest.
    record.FitTo(chapters, SceneRecord());
    EXPECT_EQ(record.currentChapterIndex, c.chapter);
    EXPECT_EQ(record.chapterUnlockedList, c.unlocked);
    ASSERT_EQ(record.questStatusData.size(), 2u);
    EXPECT_EQ(Numbers(record.questStatusData[0].questStatusList), c.first);
    EXPECT_EQ(Numbers(record.questStatusData[1].questStatusList), c.second);
}

// In Shorter, the list [2] grows to 2, 0, 0 with the scene's second and third statuses. In Longer,
// index 4 becomes 0 rather than the last chapter. In Broken, the index 1 before the break is not
// used. In IllTyped, the 7 and the text "2" both read as 0 while the valid 2 stays, and the number
// 1 in the unlocked list leaves the scene's true in place.
INSTANTIATE_TEST_SUITE_P(
    Records, StoredRecordTest,
    ::testing::Values(
        // Missing entries come from the scene's record.
        StoredCase{"Shorter", R"({"currentChapterIndex":0,"chapterUnlockedList":[true],"questStatusData":[{"questStatusList":[2]}]})",
                   0, {true, false}, {2, 0, 0}, {0, 0}},
        // Extra chapters and quests are dropped; an index past the chapters names the first.
        StoredCase{"Longer",
                   R"({"currentChapterIndex":4,"chapterUnlockedList":[true,true,true],"questStatusData":[{"questStatusList":[2,2,2,1]},{"questStatusList":[1,0,0]},{"questStatusList":[1]}]})",
                   0, {true, true}, {2, 2, 2}, {1, 0}},
        StoredCase{"Broken", R"({"currentChapterIndex":1,"chapter)", 0, {true, false}, {1, 0, 0}, {0, 0}},
        // Ill-typed fields keep the scene's values; a status outside 0-2 reads locked.
        StoredCase{"IllTyped",
                   R"({"currentChapterIndex":"1","chapterUnlockedList":[1,true],"questStatusData":[{"questStatusList":[7,"2",2]},{"questStatusList":{}}]})",
                   0, {true, true}, {0, 0, 2}, {0, 0}}),
    [](const ::testing::TestParamInfo<StoredCase>& row) { return std::string(row.param.name); });

// Interface objects are laid out by a RectTransform, so the rows and their container are created
// with one.
GameObject* Row(const char* name) { return GameObject::CreateWith<engine::ui::RectTransform>(name); }

// Two chapters over three open-world quests (two and one), a container and the row templates, and the
// objective banner the chapters speak through.
struct ChapterScene {
    quest_test::QuestScene quests;
    ChapterBasedQuestUIScript* chapters = nullptr;
    ObjectiveManager* banner = nullptr;
    GameObject* root = nullptr;
    // Quest number n sits at index n - 1, which Complete relies on.
    std::vector<QuestScript*> book;

    // An empty stored text leaves the preference unset, so the chapters fall back on the record
    // given below. With start false the root stays inactive, so a test can add more wiring before
    // activating it.
    void Build(engine::testing::World& world, const std::string& stored = {}, bool start = true) {
        engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
        // Must be written before the root is activated, because the chapters load the record as
        // they start.
        if (!stored.empty()) engine::PlayerPrefs::SetString("CHAPTERS_DATA", stored);
        quests.Build(3);
        GameObject* objective = GameObject::Create("Objective");
        banner = objective->AddComponent<ObjectiveManager>();
        banner->txt = MakeText("Text");
        banner->missionStatement = MakeText("Heading");
        root = GameObject::Create("Chapters");
        // Inactive until the interface, the chapters and the fallback record are all set.
        root->SetActive(false);
        chapters = root->AddComponent<ChapterBasedQuestUIScript>();
        QuestChapterUI& ui = chapters->chaptersUI;
        ui.chaptersContainer = &Row("List")->transform();
        ui.questManagerUI = GameObject::Create("Panel");
        ui.questManagerUI->SetActive(false);
        ui.chapterStartUI = GameObject::Create("StartBanner");
        ui.chapterStartUI->SetActive(false);
        ui.chapterStartText = MakeText("StartText");
        // The chapters call this builder to fill each row they create. The parts are put under the
        // row so that they belong to it.
        ui.chapterItemTemplate = {"ChapterRow", [](GameObject& row) {
                                      auto* item = row.AddComponent<ChapterUIItem>();
                                      item->chapterNameText = MakeText("Name");
                                      item->chapterNameText->transform().SetParent(&row.transform(), false);
                                      item->chapterNumberText = MakeText("Number");
                                      item->chapterNumberText->transform().SetParent(&row.transform(), false);
                                      GameObject* toggle = Row("Collapse");
                                      toggle->transform().SetParent(&row.transform(), false);
                                      item->chapterCollapseToggle = toggle->AddComponent<engine::ui::Toggle>();
                                  },
                                  &GameObject::CreateWith<engine::ui::RectTransform>};
        ui.questItemTemplate = {"QuestRow", [](GameObject& row) {
                                    auto* item = row.AddComponent<ChapterQuestUIItem>();
                                    // Despite the field's name, this text shows the quest's name,
                                    // as the panel test expects.
                                    item->questNumberText = MakeText("Name");
                                    item->questNumberText->transform().SetParent(&row.transform(), false);
                                    item->coinsText = MakeText("Coins");
                                    item->coinsText->transform().SetParent(&row.transform(), false);
                                    item->taskText = MakeText("Task");
                                    item->taskText->transform().SetParent(&row.transform(), false);
                                },
                                &GameObject::CreateWith<engine::ui::RectTransform>};
        for (int n = 1; n <= 3; ++n) {
            GameObject* go = GameObject::Create("Book" + std::to_string(n));
            go->SetActive(false);
            auto* quest = go->AddComponent<QuestScript>();
            quest->questNumber = n;
            quest->questName = "QUEST " + std::to_string(n);
            // Distinct values from 1001 to 1003, so a coins text identifies the quest its row was
            // built from.
            quest->questPoints = 1000 + n;
            book.push_back(quest);
        }
        QuestChapter first;
        first.chapterName = "GANGSTER WARS";
        first.chapterQuestsList = {book[0], book[1]};
        // These locked statuses are replaced when the record is loaded, so a test that sees an
        // active quest knows that it came from the record.
        first.questStatusList = {S::LOCKED, S::LOCKED};
        QuestChapter second;
        second.chapterName = "STOLEN GOODS";
        second.chapterQuestsList = {book[2]};
        second.questStatusList = {S::LOCKED};
        chapters->questChaptersList = {first, second};
        // The record used when nothing is stored: the first chapter open with its first quest
        // active, the second chapter closed.
        chapters->chapterJsonData.ReadFrom(
            R"({"currentChapterIndex":0,"chapterUnlockedList":[true,false],"questStatusData":[{"questStatusList":[1,0]},{"questStatusList":[0]}]})");
        // The quest scene is activated before the chapters, which follow the quest manager's
        // events.
        quests.Activate(world);
        if (start) {
            root->SetActive(true);
            world.StepFrames(1);
        }
    }

    // Reads the live chapters rather than the saved record, so a test can compare the two
    // separately.
    std::vector<std::vector<int>> Statuses() const {
        std::vector<std::vector<int>> out;
        for (const auto& c : chapters->questChaptersList) out.push_back(Numbers(c.questStatusList));
        return out;
    }
    // Announces the completion with the book's quest without playing it. Numbers start at 1, hence
    // the subtraction.
    void Complete(int questNumber) {
        QuestScript* quest = book[static_cast<std::size_t>(questNumber - 1)];
        QuestManagerScript::QuestCompleteEvent.Raise(quest);
    }
    // Both indices start at 0 and are not checked, so the panel must be built and the row must
    // exist.
    ChapterQuestUIItem& QuestRow(std::size_t chapter, std::size_t quest) {
        return *chapters->chapterItems[chapter]->m_chapterQuests[quest];
    }
};

// Has no SetUp, unlike the browser's fixture, because each test passes its own stored record to
// Build.
class ChapterTest : public ::testing::Test, public ChapterScene {
protected:
    engine::testing::World world;
};

TEST_F(ChapterTest, TheBuiltPanelShowsEachQuestByItsStatus) {
    Build(world, R"({"currentChapterIndex":0,"chapterUnlockedList":[true,false],"questStatusData":[{"questStatusList":[2,1]},{"questStatusList":[0]}]})");
    ASSERT_EQ(chapters->chapterItems.size(), 2u);
    // Statuses 2 and 1 mean that quest 0 is done and quest 1 is active, so the index is 1 and not
    // the number of the quest.
    EXPECT_EQ(chapters->currentQuestIndex, 1) << "the first active quest of the chapter";
    ChapterUIItem& second = *chapters->chapterItems[1];
    EXPECT_EQ(second.chapterNumberText->text, "CHAPTER-2");
    // A locked chapter names the one before it as the condition, and its toggle below is hidden so
    // that it cannot be opened.
    EXPECT_EQ(second.chapterNameText->text, "STOLEN GOODS - COMPLETE GANGSTER WARS TO UNLOCK");
    EXPECT_FALSE(second.chapterCollapseToggle->gameObject().activeSelf());
    EXPECT_EQ(QuestRow(0, 0).questNumberText->text, "QUEST 1");
    EXPECT_EQ(QuestRow(0, 1).coinsText->text, "1002");
    EXPECT_TRUE(QuestRow(0, 1).isActive);
    // The active item is the row that later task texts go to, so it must be the same object as the
    // row in the panel.
    EXPECT_EQ(chapters->activeQuestItem.get(), &QuestRow(0, 1));
    EXPECT_EQ(QuestRow(1, 0).questNumberText->text, "QUEST 3") << "a first locked quest keeps its name";
    chapters->UpdateQuestTaskText("REACH THE TOWER");
    EXPECT_EQ(QuestRow(0, 1).taskText->text, "REACH THE TOWER");
}

TEST(ChapterTextTest, LockedRowsNameWhatUnlocksThem) {
    // The two texts differ in spacing: a chapter has a space on both sides of the dash, a quest
    // only after it. The comparison is exact.
    EXPECT_EQ(ChapterBasedQuestUIScript::LockedChapterText("B", "A"), "B - COMPLETE A TO UNLOCK");
    EXPECT_EQ(ChapterBasedQuestUIScript::LockedQuestText("GARAGE RUN", "TOWER WATCH"), "GARAGE RUN- COMPLETE TOWER WATCH TO UNLOCK");
}

// The record and flags before one completion, then everything expected after it. A null stored
// text means the scene's own record.
struct ProgressCase {
    const char* name;
    const char* stored;     // the record before the completion
    bool weaponEquipDone;
    bool allComplete;
    int completed;          // the quest number completing
    std::vector<std::vector<int>> statuses;
    int chapter, questIndex;
    bool chapterCompleted;  // "CHAPTER COMPLETED SUCCESSFULLY" shown
    std::string saved;      // the record stored afterwards, empty: none
};

class ChapterProgressTest : public ChapterTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ChapterProgressTest, MovesAsItsRowSays) {
    const ProgressCase& c = GetParam();
    // A std::string must not be built from a null pointer, so null becomes an empty text, which
    // Build takes as nothing stored.
    Build(world, c.stored ? c.stored : "");
    // The flags change after the chapters have started, so these rows test what the completion
    // handler reads at that moment, not what loading did.
    if (!c.weaponEquipDone) engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 0);
    if (c.allComplete) engine::PlayerPrefs::SetInt("AllQuestsComplete", 1);
    // Build may have stored a record itself. Removing it means that whatever is found at the end
    // was saved by the completion.
    engine::PlayerPrefs::DeleteKey("CHAPTERS_DATA");
    int completedEvents = 0;
    auto sub = ChapterBasedQuestUIScript::ChapterCompleteEvent.Subscribe(nullptr, [&] { ++completedEvents; });
    Complete(c.completed);
    EXPECT_EQ(Statuses(), c.statuses);
    EXPECT_EQ(chapters->currentChapterIndex, c.chapter);
    EXPECT_EQ(chapters->currentQuestIndex, c.questIndex);
    EXPECT_EQ(completedEvents, c.chapterCompleted ? 1 : 0);
    // The heading must match exactly when a chapter was completed and must differ otherwise, so a
    // wrong announcement fails as well.
    EXPECT_EQ(banner->missionStatement->text == ChapterBasedQuestUIScript::kChapterCompleteHeading, c.chapterCompleted);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CHAPTERS_DATA", ""), c.saved);
}

// In MiddleQuest, completing quest 1 turns 1, 0 into 2, 1 and moves the index to 1. In the second
// row, quest 2 ends the chapter: 2, 1 becomes 2, 2, the next chapter is unlocked, its first quest
// goes from 0 to 1 and the index returns to 0. Before the weapon quest nothing moves and nothing
// is saved.
INSTANTIATE_TEST_SUITE_P(
    Progress, ChapterProgressTest,
    ::testing::Values(
        ProgressCase{"MiddleQuest", nullptr, true, false, 1, {{2, 1}, {0}}, 0, 1, false,
                     R"({"currentChapterIndex":0,"chapterUnlockedList":[true,false],"questStatusData":[{"questStatusList":[2,1]},{"questStatusList":[0]}]})"},
        ProgressCase{"LastOfAChapterWithANextRow",
                     R"({"currentChapterIndex":0,"chapterUnlockedList":[true,false],"questStatusData":[{"questStatusList":[2,1]},{"questStatusList":[0]}]})",
                     true, false, 2, {{2, 2}, {1}}, 1, 0, true,
                     R"({"currentChapterIndex":1,"chapterUnlockedList":[true,true],"questStatusData":[{"questStatusList":[2,2]},{"questStatusList":[1]}]})"},
        // The last chapter: announced completed, the current chapter unchanged.
        ProgressCase{"LastOfTheLastChapter",
                     R"({"currentChapterIndex":1,"chapterUnlockedList":[true,true],"questStatusData":[{"questStatusList":[2,2]},{"questStatusList":[1]}]})",
                     true, false, 3, {{2, 2}, {2}}, 1, 0, true,
                     R"({"currentChapterIndex":1,"chapterUnlockedList":[true,true],"questStatusData":[{"questStatusList":[2,2]},{"questStatusList":[2]}]})"},
        ProgressCase{"BeforeTheWeaponEquipQuest", nullptr, false, false, 1, {{1, 0}, {0}}, 0, 0, false, ""},
        // Saved as it stood; nothing moves.
        ProgressCase{"AllQuestsComplete", nullptr, true, true, 3, {{1, 0}, {0}}, 0, 0, false,
                     R"({"currentChapterIndex":0,"chapterUnlockedList":[true,false],"questStatusData":[{"questStatusList":[1,0]},{"questStatusList":[0]}]})"}),
    [](const ::testing::TestParamInfo<ProgressCase>& row) { return std::string(row.param.name); });

TEST_F(ChapterTest, AChapterChangeReloadsWithItsIndexAndTheNewChapterStartsAfterACountdown) {
    Build(world, R"({"currentChapterIndex":0,"chapterUnlockedList":[true,false],"questStatusData":[{"questStatusList":[2,1]},{"questStatusList":[0]}]})");
    // Lets that sequence run out first, so its banner and event are not mistaken for those of the
    // second chapter.
    world.AdvanceSeconds(6.0f);  // the first chapter's own start sequence
    std::vector<std::string> countdown;
    for (int i = 0; i < 5; ++i) {
        world.StepFrames(1);
        // The quest completes after the first of five frames, and the others let the new countdown
        // appear before it is sampled.
        if (i == 0) Complete(2);
    }
    std::vector<int> started;
    auto sub = ChapterBasedQuestUIScript::chapterStartedEvent.Subscribe(nullptr, [&](const QuestChapter&, int index) { started.push_back(index); });
    for (int s = 0; s < 5; ++s) {
        // One sample per second. A hidden banner gives an empty text, so a countdown that starts
        // late or ends early breaks the list.
        countdown.push_back(chapters->chaptersUI.chapterStartUI->activeSelf() ? chapters->chaptersUI.chapterStartText->text : "");
        world.AdvanceSeconds(1.0f);
    }
    world.StepFrames(2);
    EXPECT_EQ(countdown, (std::vector<std::string>{"CHAPTER STARTS IN 5s", "CHAPTER STARTS IN 4s", "CHAPTER STARTS IN 3s",
                                                   "CHAPTER STARTS IN 2s", "CHAPTER STARTS IN 1s"}));
    EXPECT_FALSE(chapters->chaptersUI.chapterStartUI->activeSelf());
    // The event passes the index from 0, so 1 is the second chapter, and it must come once.
    EXPECT_EQ(started, std::vector<int>{1});
    EXPECT_EQ(banner->missionStatement->text, "NEW CHAPTER UNLOCKED");
    EXPECT_EQ(banner->txt->text, "STOLEN GOODS STARTED");
    // The unlocked chapter shows its toggle now; a reload restores the chapter and its active quest.
    EXPECT_TRUE(chapters->chapterItems[1]->chapterCollapseToggle->gameObject().activeSelf());
    // The old chapters are gone before the new ones are made, so what the new object knows can
    // come only from the preferences and its own fields.
    engine::DestroyImmediate(root);
    GameObject* again = GameObject::Create("Again");
    // Stays inactive, so LoadData is the single step being tested and no start-up runs around it.
    again->SetActive(false);
    auto* reloaded = again->AddComponent<ChapterBasedQuestUIScript>();
    reloaded->questChaptersList = {Chapter(2), Chapter(1)};
    // This fallback is at chapter 0 with the second chapter locked, so the results below prove
    // that the stored record won.
    reloaded->chapterJsonData = SceneRecord();
    reloaded->LoadData();
    EXPECT_EQ(reloaded->currentChapterIndex, 1);
    EXPECT_EQ(reloaded->currentQuestIndex, 0);
    EXPECT_TRUE(reloaded->questChaptersList[1].isUnlocked);
}

TEST_F(ChapterTest, PausingSavesAndResumingDoesNot) {
    Build(world);
    // Changes the status in memory only. The check after the resume shows that neither this nor
    // resuming writes a record.
    chapters->SetCurrentQuestStatus(S::COMPLETE);
    chapters->OnApplicationPause(false);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CHAPTERS_DATA", ""), "");
    // The saved record has 2, 0: setting a status does not activate the next quest, which is left
    // to the completion event.
    chapters->OnApplicationPause(true);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CHAPTERS_DATA", ""),
              R"({"currentChapterIndex":0,"chapterUnlockedList":[true,false],"questStatusData":[{"questStatusList":[2,0]},{"questStatusList":[0]}]})");
}

TEST_F(ChapterTest, TheOpenAndCloseButtonsPauseAndResume) {
    // Held back from starting because the buttons have to be in the lists before the chapters come
    // up and attach to them.
    Build(world, {}, false);
    engine::ui::Button* open = quest_test::MakeButton("Open");
    engine::ui::Button* close = quest_test::MakeButton("Close");
    chapters->chaptersUI.openQuestManagerButtons = {open};
    chapters->chaptersUI.closeQuestManagerButtons = {close};
    root->SetActive(true);
    world.StepFrames(1);
    quest_test::Tap(open);
    // A time scale of 0 freezes the game's time while the panel is open. Closing must restore 1,
    // or the game would stay frozen.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(chapters->chaptersUI.questManagerUI->activeSelf());
    quest_test::Tap(close);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(chapters->chaptersUI.questManagerUI->activeSelf());
    // True means disabled, so the open button must stop accepting input afterwards.
    chapters->DisableOpenQuestMgrBtns(true);
    EXPECT_FALSE(open->interactable());
}

}  // namespace
