#pragma once
// The chapters screen's scene references: the scrolling list and its row templates, the row sprites, the
// chapter start banner, the panel itself and its open and close buttons.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

struct QuestChapterUI {
    engine::Ref<engine::Transform> chaptersContainer;
    engine::Prefab chapterItemTemplate;
    engine::Prefab questItemTemplate;
    std::shared_ptr<const engine::ui::Sprite> questCompletedBarSprite, questCompletedIconSprite;
    std::shared_ptr<const engine::ui::Sprite> activeQuestBarSprite, activeQuestIconSprite;
    std::shared_ptr<const engine::ui::Sprite> lockedQuestBarSprite, lockedQuestIconSprite;
    engine::Color chapterLockedColor = engine::Color(0, 0, 0, 1);
    engine::Ref<engine::GameObject> chapterStartUI;
    engine::Ref<engine::GameObject> questManagerUI;
    engine::Ref<engine::ui::Text> chapterStartText;
    engine::Ref<engine::ui::Text> questNameText;
    std::vector<engine::Ref<engine::ui::Button>> openQuestManagerButtons;
    std::vector<engine::Ref<engine::ui::Button>> closeQuestManagerButtons;

    // Shows or hides the chapter start banner with that text; only when both the banner and its text exist.
    void EnableChapterStartUI(bool enable, const std::string& text = {});
};
