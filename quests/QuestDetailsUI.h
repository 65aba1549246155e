#pragma once
// The big map's details panel: the selected quest's name, icon, description and reward. It slides out with
// the animator's "Expand" state and back with "Collapse" (its collapse button).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/QuestDetails.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class QuestDetailsUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> questNameText;
    engine::Ref<engine::ui::Image> questIcon;
    engine::Ref<engine::ui::Text> questDescriptionText;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<engine::ui::Button> collapseDetailsBtn;
    engine::Ref<engine::Animator> detailsAnimator;
    // The state the panel was last sent to ("Expand" or "Collapse"); empty before the first.
    std::string lastState;

    void Awake() override;
    void SetUI(const QuestDetails& details);
    void Expand(bool expand);
    void EnableObject(bool enable);
};
