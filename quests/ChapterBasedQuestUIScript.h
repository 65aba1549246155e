#pragma once
// The chapters screen of the city: the open-world quests grouped into chapters, each quest locked, active (with
// its current task) or complete. An open-world quest's completion makes the next quest of its chapter active;
// after a chapter's last quest the chapter is announced completed and the next one unlocked and, after a
// countdown, announced started. The progress is the record under "CHAPTERS_DATA" (see `ChaptersJsonData`).
//
// Choices recorded here:
// - After loading, the record is fitted to the chapter definitions (missing entries from the scene's record,
//   extra ones dropped with a log line), so every save covers every chapter and no index passes the lists.
// - The quest position in the current chapter is its first ACTIVE status, else its first one not COMPLETE
//   (the open-world quest index matches it only in the first chapter).
// - A completion is saved once more after the panel has moved on, besides the save the handler starts with,
//   so a run that ends without a clean quit keeps it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Coroutine.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/ChapterQuestUIItem.h"
#include "quests/ChapterUIItem.h"
#include "quests/ChaptersJsonData.h"
#include "quests/QuestChapter.h"
#include "quests/QuestChapterUI.h"

class ChapterBasedQuestUIScript : public engine::MonoBehaviour {
public:
    static constexpr const char* kChapterCompleteHeading = "CHAPTER COMPLETED SUCCESSFULLY";
    static constexpr const char* kChapterStartHeading = "NEW CHAPTER UNLOCKED";

    static inline engine::Event<const QuestChapter&, int> chapterStartedEvent;
    static inline engine::Event<> ChapterCompleteEvent;

    QuestChapterUI chaptersUI;
    std::vector<QuestChapter> questChaptersList;
    std::vector<engine::Ref<ChapterUIItem>> chapterItems;
    // The record set on the scene object: one flag and one status list per chapter.
    ChaptersJsonData chapterJsonData;
    int currentChapterIndex = 0;
    int currentQuestIndex = 0;
    engine::Ref<ChapterQuestUIItem> activeQuestItem;
    int totalChaptersToShow = 2;
    bool isCareerMode = false;
    // Counters and test switches the logic does not read.
    int completedChapters = 0, completedQuests = 0;
    bool testing = false;
    int unlockedChaptersCountTest = 1, currentChapterIndexTest = 0, completedQuestCountTest = 0, unlockedChaptersCount = 1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void LoadData();
    void SaveData();
    void UpdateQuestCompleteUI(QuestScript* quest);
    void UpdateQuestTaskText(const std::string& text);
    void UpdateQuestName(QuestScript* quest);
    void SetCurrentQuestStatus(QuestStatus status);
    bool isChapterComplete() const { return isChapterComplete(currentChapterIndex); }
    bool isChapterComplete(int index) const;
    void EnableChapterQuests();
    void EnableQuestSubTask();
    void DisableOpenQuestMgrBtns(bool disable);
    int GetCurrentQuestIndex() const { return currentQuestIndex; }
    void OpenPanel(bool open);
    void RefreshUI();
    // The texts of a locked chapter row and a locked quest row.
    static std::string LockedChapterText(const std::string& name, const std::string& previous);
    static std::string LockedQuestText(const std::string& name, const std::string& previous);

private:
    engine::Coroutine ChapterStartRoutine();
    void InitQuestRow(ChapterQuestUIItem& row, const QuestChapter& chapter, std::size_t j);
    void InitChapterRow(std::size_t i, bool wireToggle);
    void StartChapterSequence();
    QuestChapter* CurrentChapter();
    bool AllQuestsComplete() const;
    nlohmann::json DumpJson() const;

    std::vector<engine::Subscription> subscriptions_;
    engine::CoroutineHandle startRoutine_;
    engine::DumpSection dump_{"chapters", [this] { return DumpJson(); }};
};
