/*
 * Keeps the player's place in a list of quest chapters, draws it as rows and stores it in
 * PlayerPrefs. Awake loads the record into the chapters, and Start then builds the rows from them
 * and begins the current chapter's start sequence. After that, quest events from the quest manager
 * drive the changes: a completion moves the chapter and quest indices, and RefreshUI repaints the
 * rows from the status lists. The status lists are the source of truth, and the rows only mirror
 * them. Row i in chapterItems belongs to chapter i in questChaptersList, and the methods here rely
 * on that match.
 */
#include "quests/ChapterBasedQuestUIScript.h"

#include <algorithm>

#include "core/HelperFunctionsTQ.h"
#include "core/ObjectiveManager.h"
#include "core/SoundManager.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "quests/QuestManagerScript.h"
#include "tutorials/InGameTutorialManager.h"

namespace {

// Does nothing when there is no tutorial manager. This file sends steps 0, 1 and 3, for opening
// the panel, expanding the chapter and closing the panel; the quest row sends step 2.
void Lesson(int step) {
    if (InGameTutorialManager* lessons = InGameTutorialManager::instance) lessons->EnableNextTutorial(step);
}

// The status list sets how many rows there are, so j can lie past the quest list; that case, like
// an empty reference, gives an empty name.
std::string NameOf(const QuestChapter& chapter, std::size_t j) {
    const QuestScript* quest = j < chapter.chapterQuestsList.size() ? chapter.chapterQuestsList[j].get() : nullptr;
    return quest ? quest->questName : std::string();
}

// The first ACTIVE quest, else the first not COMPLETE, else the last.
int PositionIn(const QuestChapter& chapter) {
    // For example, COMPLETE, ACTIVE, LOCKED gives 1, COMPLETE, LOCKED, LOCKED also gives 1, three
    // COMPLETE give 2, and an empty list gives 0.
    const auto& statuses = chapter.questStatusList;
    for (std::size_t j = 0; j < statuses.size(); ++j)
        if (statuses[j] == QuestStatus::ACTIVE) return static_cast<int>(j);
    for (std::size_t j = 0; j < statuses.size(); ++j)
        if (statuses[j] != QuestStatus::COMPLETE) return static_cast<int>(j);
    return statuses.empty() ? 0 : static_cast<int>(statuses.size()) - 1;
}

}  // namespace

// A chapter "B" that follows "A" reads "B - COMPLETE A TO UNLOCK".
std::string ChapterBasedQuestUIScript::LockedChapterText(const std::string& name, const std::string& previous) {
    return name + " - COMPLETE " + previous + " TO UNLOCK";
}

std::string ChapterBasedQuestUIScript::LockedQuestText(const std::string& name, const std::string& previous) {
    return name + "- COMPLETE " + previous + " TO UNLOCK";
}

void ChapterBasedQuestUIScript::Awake() { LoadData(); }

void ChapterBasedQuestUIScript::LoadData() {
    // Copied before ReadFrom can overwrite the member, because FitTo needs the scene's own record
    // to fill the entries a stored one lacks.
    const ChaptersJsonData scene = chapterJsonData;
    const std::string stored = engine::PlayerPrefs::GetString(TQConstants::CHAPTERS_DATA_JSON, "");
    if (!stored.empty()) chapterJsonData.ReadFrom(stored);
    // Must run before the loop below, which indexes both lists of the record without a bounds
    // check and so needs one entry per chapter.
    chapterJsonData.FitTo(questChaptersList, scene);
    currentChapterIndex = chapterJsonData.currentChapterIndex;
    for (std::size_t i = 0; i < questChaptersList.size(); ++i) {
        QuestChapter& chapter = questChaptersList[i];
        chapter.isUnlocked = chapterJsonData.chapterUnlockedList[i];
        chapter.questStatusList = chapterJsonData.questStatusData[i].questStatusList;
    }
    // The quest index is not in the record; it is worked out from the statuses, so it must come
    // after they are copied in.
    if (const QuestChapter* chapter = CurrentChapter()) currentQuestIndex = PositionIn(*chapter);
}

void ChapterBasedQuestUIScript::SaveData() {
    chapterJsonData.currentChapterIndex = currentChapterIndex;
    // Both lists are sized to the chapters first, so the loop can write by index; flags added here
    // start as locked.
    chapterJsonData.chapterUnlockedList.resize(questChaptersList.size(), false);
    chapterJsonData.questStatusData.resize(questChaptersList.size());
    for (std::size_t i = 0; i < questChaptersList.size(); ++i) {
        chapterJsonData.chapterUnlockedList[i] = questChaptersList[i].isUnlocked;
        chapterJsonData.questStatusData[i].questStatusList = questChaptersList[i].questStatusList;
    }
    engine::PlayerPrefs::SetString(TQConstants::CHAPTERS_DATA_JSON, chapterJsonData.ToJson());
    engine::PlayerPrefs::Save();
}

void ChapterBasedQuestUIScript::OnEnable() {
    isCareerMode = HelperFunctionsTQ::isCareerMode();
    // The subscriptions live in this list, and OnDisable ends them by clearing it, so completions
    // raised while the component is disabled are not handled here.
    subscriptions_.push_back(QuestManagerScript::QuestCompleteEvent.Subscribe(this, [this](QuestScript* q) { UpdateQuestCompleteUI(q); }));
    subscriptions_.push_back(QuestManagerScript::OnHeadingEnabledEvent.Subscribe(this, [this](const std::string& t) { UpdateQuestTaskText(t); }));
    subscriptions_.push_back(QuestScript::questEnabledEvent.Subscribe(this, [this](QuestScript* q) { UpdateQuestName(q); }));
}

void ChapterBasedQuestUIScript::OnDisable() { subscriptions_.clear(); }

void ChapterBasedQuestUIScript::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void ChapterBasedQuestUIScript::OnApplicationQuit() { SaveData(); }

// Gives null for an index outside the list, so callers must test it. The pointer goes into the
// vector and does not survive a change of the list's size.
QuestChapter* ChapterBasedQuestUIScript::CurrentChapter() {
    if (currentChapterIndex < 0 || currentChapterIndex >= static_cast<int>(questChaptersList.size())) return nullptr;
    return &questChaptersList[static_cast<std::size_t>(currentChapterIndex)];
}

bool ChapterBasedQuestUIScript::isChapterComplete(int index) const {
    if (index < 0 || index >= static_cast<int>(questChaptersList.size())) return false;
    return questChaptersList[static_cast<std::size_t>(index)].isChapterComplete();
}

// With no quest manager the answer is false, so progress and the start sequence carry on as if
// quests were left.
bool ChapterBasedQuestUIScript::AllQuestsComplete() const {
    const QuestManagerScript* manager = QuestManagerScript::instance.get();
    return manager && manager->AreAllQuestsComplete();
}

void ChapterBasedQuestUIScript::OpenPanel(bool open) {
    // Game time stands still while the panel is open. Closing sets the scale to 1 whatever it was
    // before.
    engine::Time::SetTimeScale(open ? 0.0f : 1.0f);
    if (engine::GameObject* panel = chaptersUI.questManagerUI.get()) panel->SetActive(open);
    if (open) Lesson(0);
    else Lesson(3);
}

void ChapterBasedQuestUIScript::Start() {
    // The button listeners capture this reference and test it on each click instead of relying on
    // a bare this pointer.
    const engine::Ref<ChapterBasedQuestUIScript> self(this);
    for (const auto& button : chaptersUI.openQuestManagerButtons)
        if (button)
            button->onClick.AddListener([self] {
                if (self) self->OpenPanel(true);
            });
    for (const auto& button : chaptersUI.closeQuestManagerButtons)
        if (button)
            button->onClick.AddListener([self] {
                if (self) self->OpenPanel(false);
            });
    engine::Transform* container = chaptersUI.chaptersContainer.get();
    // The inner max matters: a negative count cast straight to size_t would become huge and show
    // every chapter. With 5 chapters, a setting of 2 gives 2 rows and -1 gives none.
    const std::size_t rows = std::min(questChaptersList.size(), static_cast<std::size_t>(std::max(totalChaptersToShow, 0)));
    for (std::size_t i = 0; i < rows && container; ++i) {
        engine::GameObject* row = engine::Instantiate(chaptersUI.chapterItemTemplate, container);
        auto* item = row ? row->GetComponent<ChapterUIItem>() : nullptr;
        if (!item) {
            engine::Debug::LogError("[quests] the chapter row template has no ChapterUIItem; no chapters shown");
            // Stopping, rather than skipping one row, keeps chapterItems in step with the chapter
            // indices.
            break;
        }
        row->SetName("Chapter" + std::to_string(i + 1));
        chapterItems.emplace_back(item);
        InitChapterRow(i, true);
        const QuestChapter& chapter = questChaptersList[i];
        for (std::size_t j = 0; j < chapter.questStatusList.size(); ++j) {
            // Quest rows go into the same container as the chapter rows, not under them, so hiding
            // a chapter's quests means switching each row by itself.
            engine::GameObject* questRow = engine::Instantiate(chaptersUI.questItemTemplate, container);
            auto* quest = questRow ? questRow->GetComponent<ChapterQuestUIItem>() : nullptr;
            if (!quest) continue;
            questRow->SetName("Chapter" + std::to_string(i + 1) + "Quest" + std::to_string(j + 1));
            questRow->SetActive(false);
            item->AppendQuest(*quest);
            InitQuestRow(*quest, chapter, j);
        }
        if (static_cast<int>(i) != currentChapterIndex) item->EnableChapterQuests(false);
    }
    StartChapterSequence();
}

void ChapterBasedQuestUIScript::InitChapterRow(std::size_t i, bool wireToggle) {
    ChapterUIItem* item = i < chapterItems.size() ? chapterItems[i].get() : nullptr;
    if (!item) return;
    const QuestChapter& chapter = questChaptersList[i];
    // This writes the plain chapter name, so the unlock text has to be set after it. The first
    // chapter has no predecessor to name and keeps its plain name even when locked.
    item->InitChapterUI(chapter, static_cast<int>(i), chapter.isUnlocked, chaptersUI, wireToggle);
    if (!chapter.isUnlocked && i > 0)
        if (engine::ui::Text* name = item->chapterNameText.get())
            name->text = LockedChapterText(chapter.chapterName, questChaptersList[i - 1].chapterName);
}

// Fills one quest row from its status and, for an ACTIVE quest, records the row as the one that
// receives task text. The caller must keep j inside questStatusList, which is read unchecked.
void ChapterBasedQuestUIScript::InitQuestRow(ChapterQuestUIItem& row, const QuestChapter& chapter, std::size_t j) {
    const QuestScript* quest = j < chapter.chapterQuestsList.size() ? chapter.chapterQuestsList[j].get() : nullptr;
    if (engine::ui::Text* coins = row.coinsText.get()) coins->text = quest ? std::to_string(quest->questPoints) : "";
    const QuestStatus status = chapter.questStatusList[j];
    row.InitUI(chaptersUI, status);
    engine::ui::Text* name = row.questNumberText.get();
    if (status != QuestStatus::LOCKED) {
        if (name) name->text = NameOf(chapter, j);
        if (status == QuestStatus::ACTIVE) activeQuestItem = &row;
        else if (engine::GameObject* line = row.taskToggleObject.get()) line->SetActive(false);
    } else if (name) {
        name->text = j > 0 ? LockedQuestText(NameOf(chapter, j), NameOf(chapter, j - 1)) : NameOf(chapter, j);
    }
}

// Writes through the two current indices, so callers move the indices first and set the status
// afterwards. An index outside the lists is ignored.
void ChapterBasedQuestUIScript::SetCurrentQuestStatus(QuestStatus status) {
    QuestChapter* chapter = CurrentChapter();
    if (!chapter || currentQuestIndex < 0 || currentQuestIndex >= static_cast<int>(chapter->questStatusList.size())) return;
    chapter->questStatusList[static_cast<std::size_t>(currentQuestIndex)] = status;
}

void ChapterBasedQuestUIScript::UpdateQuestCompleteUI(QuestScript*) {
    // Until the weapon-equip quest is done, a completion changes nothing here and is not saved.
    if (!HelperFunctionsTQ::IsWeaponEquipQuestComplete()) return;
    SaveData();
    QuestChapter* chapter = CurrentChapter();
    if (!AllQuestsComplete() && chapter) {
        SetCurrentQuestStatus(QuestStatus::COMPLETE);
        ++completedQuests;
        // With 3 quests, index 0 moves to 1 and 1 to 2; at 2 the test 2 < 2 fails and the chapter
        // ends. The cast before the subtraction makes an empty list give -1 instead of wrapping
        // round.
        if (currentQuestIndex < static_cast<int>(chapter->questStatusList.size()) - 1) {
            ++currentQuestIndex;
            SetCurrentQuestStatus(QuestStatus::ACTIVE);
        } else {
            ++completedChapters;
            ChapterCompleteEvent.Raise();
            if (ObjectiveManager* banner = ObjectiveManager::instance.get())
                banner->StartText(chapter->chapterName + " COMPLETED", kChapterCompleteHeading);
            const std::size_t index = static_cast<std::size_t>(currentChapterIndex);
            if (index < chapterItems.size() && chapterItems[index]) chapterItems[index]->EnableChapterQuests(false);
            // Both lists are checked, so the advance stops at the last chapter that has a row:
            // with 5 chapters and 2 rows, index 1 does not move on.
            if (index + 1 < chapterItems.size() && index + 1 < questChaptersList.size()) {
                // Both indices change before the status is set and the sequence starts, since both
                // of those read the current chapter. The chapter pointer still refers to the
                // finished one.
                ++currentChapterIndex;
                currentQuestIndex = 0;
                if (chapterItems[index + 1]) chapterItems[index + 1]->EnableChapterQuests(true);
                QuestChapter& next = questChaptersList[index + 1];
                next.isUnlocked = true;
                SetCurrentQuestStatus(QuestStatus::ACTIVE);
                StartChapterSequence();
            }
        }
    }
    // Comes after all status changes, because the rows are painted from them; the save that
    // follows stores the same state.
    RefreshUI();
    SaveData();
}

void ChapterBasedQuestUIScript::RefreshUI() {
    // Cleared first because InitQuestRow sets it only for an ACTIVE quest; otherwise task text
    // could keep going to a row whose quest is finished.
    activeQuestItem = nullptr;
    for (std::size_t i = 0; i < chapterItems.size() && i < questChaptersList.size(); ++i) {
        // Passes false so that repeated refreshes do not add another listener to the collapse
        // toggle.
        InitChapterRow(i, false);
        ChapterUIItem* item = chapterItems[i].get();
        if (!item) continue;
        const QuestChapter& chapter = questChaptersList[i];
        if (chapter.isChapterComplete()) item->EnableChapterQuests(false);
        for (std::size_t j = 0; j < item->m_chapterQuests.size() && j < chapter.questStatusList.size(); ++j)
            if (ChapterQuestUIItem* row = item->m_chapterQuests[j].get()) InitQuestRow(*row, chapter, j);
    }
}

void ChapterBasedQuestUIScript::UpdateQuestTaskText(const std::string& text) {
    // Text that arrives while no row is active is dropped, not kept for later.
    if (ChapterQuestUIItem* row = activeQuestItem.get())
        if (engine::ui::Text* task = row->taskText.get()) task->text = text;
}

void ChapterBasedQuestUIScript::UpdateQuestName(QuestScript* quest) {
    if (!quest) return;
    if (engine::ui::Text* name = chaptersUI.questNameText.get()) name->text = quest->questName;
}

void ChapterBasedQuestUIScript::EnableChapterQuests() {
    Lesson(1);
    const std::size_t index = static_cast<std::size_t>(std::max(currentChapterIndex, 0));
    if (index < chapterItems.size() && chapterItems[index]) chapterItems[index]->EnableChapterQuests(true);
}

void ChapterBasedQuestUIScript::EnableQuestSubTask() {
    if (ChapterQuestUIItem* row = activeQuestItem.get()) row->ShowTaskLine(true);
}

void ChapterBasedQuestUIScript::DisableOpenQuestMgrBtns(bool disable) {
    for (const auto& button : chaptersUI.openQuestManagerButtons)
        if (button) button->SetInteractable(!disable);
}

void ChapterBasedQuestUIScript::StartChapterSequence() {
    // Ends a sequence still waiting, so that two countdowns never write to the same display.
    if (startRoutine_) StopCoroutine(startRoutine_);
    startRoutine_ = StartCoroutine(ChapterStartRoutine());
}

// Waits, then announces the chapter through the banner, the event and the narrator. The first
// chapter waits with the next-quest display hidden; later ones show a countdown.
engine::Coroutine ChapterBasedQuestUIScript::ChapterStartRoutine() {
    if (AllQuestsComplete()) co_return;
    const int index = currentChapterIndex;
    QuestChapter* chapter = CurrentChapter();
    if (!chapter) co_return;
    const int wait = chapter->waitBeforeStartingChapter;
    if (index == 0) {
        QuestManagerScript* manager = QuestManagerScript::instance.get();
        if (manager) manager->questUI.ShowNextQuestUI(false);
        co_await engine::WaitForSeconds(static_cast<float>(wait));
        if ((manager = QuestManagerScript::instance.get())) manager->questUI.ShowNextQuestUI(true);
    } else {
        // A wait of 3 shows 3s, 2s and 1s, one second each; a wait of 0 skips the loop and only
        // hides the display.
        for (int value = wait; value >= 1; --value) {
            chaptersUI.EnableChapterStartUI(true, "CHAPTER STARTS IN " + std::to_string(value) + "s");
            co_await engine::WaitForSeconds(1.0f);
        }
        chaptersUI.EnableChapterStartUI(false);
    }
    // Fetched again because the list or the current index may have changed during the wait; the
    // manager above is looked up again for the same reason.
    chapter = CurrentChapter();
    if (!chapter) co_return;
    if (ObjectiveManager* banner = ObjectiveManager::instance.get())
        banner->StartText(chapter->chapterName + " STARTED", kChapterStartHeading);
    chapterStartedEvent.Raise(*chapter, index);
    if (chapter->chapterNarratorClip)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator(chapter->chapterNarratorClip);
}

// Statuses are written as their enum numbers. The row count can be lower than the chapter count,
// as Start limits the rows.
nlohmann::json ChapterBasedQuestUIScript::DumpJson() const {
    nlohmann::json chapters = nlohmann::json::array();
    for (const auto& chapter : questChaptersList) {
        nlohmann::json statuses = nlohmann::json::array();
        for (QuestStatus s : chapter.questStatusList) statuses.push_back(static_cast<int>(s));
        chapters.push_back({{"name", chapter.chapterName}, {"unlocked", chapter.isUnlocked}, {"statuses", statuses}});
    }
    const QuestChapterUI& ui = chaptersUI;
    return {{"currentChapterIndex", currentChapterIndex},
            {"currentQuestIndex", currentQuestIndex},
            {"chapters", chapters},
            {"rows", chapterItems.size()},
            {"panelOpen", ui.questManagerUI && ui.questManagerUI->activeSelf()}};
}
