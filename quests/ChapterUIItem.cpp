/*
 * Draws one chapter row from its chapter and its locked state, and shows or hides the quest rows
 * appended to it. The collapse toggle and the chapters screen both go through EnableChapterQuests.
 */
#include "quests/ChapterUIItem.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "quests/ChapterQuestUIItem.h"
#include "quests/QuestChapter.h"
#include "quests/QuestChapterUI.h"
#include "quests/QuestManagerScript.h"

void ChapterUIItem::InitChapterUI(const QuestChapter& chapter, int index, bool unlocked, const QuestChapterUI& ui,
                                  bool wireToggle) {
    if (engine::ui::Image* done = chapterCompleteIconImage.get()) done->gameObject().SetActive(chapter.isChapterComplete());
    if (engine::ui::Text* number = chapterNumberText.get()) number->text = "CHAPTER-" + std::to_string(index + 1);
    if (engine::ui::Text* name = chapterNameText.get()) name->text = chapter.chapterName;
    // A chapter without an icon gets an empty sprite, which replaces whatever the row template
    // carried.
    if (engine::ui::Image* icon = chapterIconImage.get()) icon->sprite = chapter.chapterIcon ? *chapter.chapterIcon : engine::ui::Sprite{};
    engine::ui::Toggle* toggle = chapterCollapseToggle.get();
    // Listeners add up, so a refresh passes false for wireToggle and only repaints.
    if (unlocked && toggle && wireToggle)
        toggle->onValueChanged.AddListener([ref = engine::Ref<ChapterUIItem>(this)](bool on) {
            if (ref) ref->EnableChapterQuests(on);
        });
    if (engine::ui::Image* bar = chapterBarImage.get()) bar->color = unlocked ? engine::Color::white : ui.chapterLockedColor;
    if (toggle) toggle->gameObject().SetActive(unlocked);
    if (engine::ui::Image* lock = chapterLockImage.get()) lock->gameObject().SetActive(!unlocked);
}

void ChapterUIItem::EnableChapterQuests(bool enable) {
    const QuestManagerScript* manager = QuestManagerScript::instance.get();
    // Without a quest manager this is -1, which matches no row, so only the rows themselves are
    // switched.
    const int current = manager ? manager->currentQuestGiverIndex : -1;
    for (std::size_t i = 0; i < m_chapterQuests.size(); ++i) {
        ChapterQuestUIItem* row = m_chapterQuests[i].get();
        if (!row) continue;
        row->gameObject().SetActive(enable);
        if (static_cast<int>(i) != current) continue;
        engine::ui::Toggle* task = row->toggleQuestTaskbutton.get();
        // The task line may sit in the container instead of under its row, so switching the row
        // would not reach it. A line whose toggle is off is left alone and does not appear when
        // the chapter is expanded.
        if (task && task->isOn())
            if (engine::GameObject* line = row->taskToggleObject.get()) line->SetActive(enable);
    }
}
