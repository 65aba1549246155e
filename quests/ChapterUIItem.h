#pragma once
// One chapter row of the chapters screen: number, name (or how to unlock it), icon, lock and complete marks,
// and the collapse toggle that shows its quest rows.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ChapterQuestUIItem;
class QuestChapter;
struct QuestChapterUI;
namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

class ChapterUIItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> chapterNumberText;
    engine::Ref<engine::ui::Text> chapterNameText;
    engine::Ref<engine::ui::Toggle> chapterCollapseToggle;
    engine::Ref<engine::ui::Image> chapterIconImage;
    engine::Ref<engine::ui::Image> chapterBarImage;
    engine::Ref<engine::ui::Image> chapterLockImage;
    engine::Ref<engine::ui::Image> chapterCompleteIconImage;
    engine::Ref<engine::GameObject> tutorialMaskObject;
    std::vector<engine::Ref<ChapterQuestUIItem>> m_chapterQuests;

    // Sets the row from the chapter; `wireToggle` binds the collapse toggle (only when the panel is built).
    void InitChapterUI(const QuestChapter& chapter, int index, bool unlocked, const QuestChapterUI& ui, bool wireToggle);
    void AppendQuest(ChapterQuestUIItem& quest) { m_chapterQuests.emplace_back(&quest); }
    // Shows or hides every quest row; the row at the open-world manager's quest index brings its task line
    // along when its task toggle is on.
    void EnableChapterQuests(bool enable);
};
