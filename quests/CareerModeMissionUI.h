#pragma once
// The conversation screen of the career missions, held by the mission manager: the two speech boxes and their
// texts, the mission's name, the skip button, the conversation camera and the dummy hero with its animator.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

struct CareerModeMissionUI {
    engine::Ref<engine::GameObject> questGiverDialogue, playerDialogue, missionStartUIParent;
    engine::Ref<engine::ui::Text> questGiverDialogueText, playerDialogueText, missionNameText;
    engine::Ref<engine::ui::Button> skipButton;
    engine::Ref<engine::Transform> dialogueCam;
    engine::Ref<engine::GameObject> dummyPlayer;
    engine::Ref<engine::Animator> playerAnimator;
};
