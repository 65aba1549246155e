/*
 * Paints one quest row for its status and controls the task line that belongs to it. InitUI runs
 * when the row is built and again on each refresh, so it has to be repeatable; its toggle then
 * calls ShowTaskLine.
 */
#include "quests/ChapterQuestUIItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "quests/QuestChapterUI.h"
#include "tutorials/InGameTutorialManager.h"

namespace {

// A missing sprite clears the image, so the picture of the previous status does not stay behind.
void Paint(engine::ui::Image* image, const std::shared_ptr<const engine::ui::Sprite>& sprite) {
    if (image) image->sprite = sprite ? *sprite : engine::ui::Sprite{};
}

}  // namespace

void ChapterQuestUIItem::InitUI(QuestChapterUI& ui, QuestStatus questStatus) {
    // The first screen data passed in is kept by pointer and used from then on, so it must outlive
    // the row.
    if (!m_QuestChaptersUI) m_QuestChaptersUI = &ui;
    status = questStatus;
    isActive = questStatus == QuestStatus::ACTIVE;
    const QuestChapterUI& look = *m_QuestChaptersUI;
    switch (questStatus) {
    case QuestStatus::LOCKED:
        Paint(questSpriteBarImage.get(), look.lockedQuestBarSprite);
        Paint(questSpriteIconImage.get(), look.lockedQuestIconSprite);
        break;
    case QuestStatus::ACTIVE:
        Paint(questSpriteBarImage.get(), look.activeQuestBarSprite);
        Paint(questSpriteIconImage.get(), look.activeQuestIconSprite);
        break;
    case QuestStatus::COMPLETE:
        Paint(questSpriteBarImage.get(), look.questCompletedBarSprite);
        Paint(questSpriteIconImage.get(), look.questCompletedIconSprite);
        break;
    }
    if (engine::GameObject* outline = outlineImageObject.get()) outline->SetActive(isActive);
    engine::ui::Toggle* toggle = toggleQuestTaskbutton.get();
    if (questStatus == QuestStatus::ACTIVE && toggle) {
        toggle->gameObject().SetActive(true);
        // InitUI runs again while the quest is active; without this flag each run would add
        // another listener.
        if (!toggleWired_) {
            toggleWired_ = true;
            toggle->onValueChanged.AddListener([ref = engine::Ref<ChapterQuestUIItem>(this)](bool on) {
                if (ref) ref->ShowTaskLine(on);
            });
        }
    } else if (questStatus == QuestStatus::COMPLETE && toggle) {
        toggle->gameObject().SetActive(false);
    }
}

void ChapterQuestUIItem::ShowTaskLine(bool show) {
    engine::GameObject* line = taskToggleObject.get();
    if (!line) return;
    engine::Transform* container = m_QuestChaptersUI ? m_QuestChaptersUI->chaptersContainer.get() : nullptr;
    // Done once, on first use: the line leaves its parent for the shared container and is placed
    // below its row, so a row at sibling index 4 puts it at 5. From then on it no longer hides
    // with the row.
    if (container && line->transform().parent() != container) {
        line->transform().SetParent(container, false);
        line->transform().SetSiblingIndex(transform().GetSiblingIndex() + 1);
    }
    line->SetActive(show);
    if (show)
        if (InGameTutorialManager* lessons = InGameTutorialManager::instance) lessons->EnableNextTutorial(2);
}
