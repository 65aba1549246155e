#pragma once
// One quest row of the chapters screen: its name (or how to unlock it), coins, status pictures and, while
// active, the toggle that shows its current task line.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/QuestStatus.h"

struct QuestChapterUI;
namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

class ChapterQuestUIItem : public engine::MonoBehaviour {
public:
    QuestChapterUI* m_QuestChaptersUI = nullptr;
    engine::Ref<engine::ui::Toggle> toggleQuestTaskbutton;
    engine::Ref<engine::GameObject> taskToggleObject;
    engine::Ref<engine::GameObject> outlineImageObject;
    engine::Ref<engine::GameObject> tutorialMaskObject;
    engine::Ref<engine::ui::Text> questNumberText;
    engine::Ref<engine::ui::Text> taskText;
    engine::Ref<engine::ui::Text> coinsText;
    engine::Ref<engine::ui::Image> questSpriteBarImage;
    engine::Ref<engine::ui::Image> questSpriteIconImage;
    bool isActive = false;
    QuestStatus status = QuestStatus::LOCKED;

    void InitUI(QuestChapterUI& ui, QuestStatus questStatus);
    // The task toggle's handler: shows (or hides) the task line right after the row.
    void ShowTaskLine(bool show);

private:
    bool toggleWired_ = false;
};
