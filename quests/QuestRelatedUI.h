#pragma once
// The quest HUD references one quest manager holds (`questUI`) and the operations that show them: the incoming
// call, the dialogue box, the heading, the next-quest countdown, the content panel and the continue, skip and
// get-off buttons. Missing references are skipped.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui
namespace platform::quest {
class QuestGiver;
}
class QuestDialogueStrings;

class QuestRelatedUI {
public:
    std::vector<engine::Ref<platform::quest::QuestGiver>> questGiversList;
    engine::Action<> eventOnPlayerDialogueClosed;
    engine::Ref<engine::GameObject> callUIParent;
    engine::Ref<engine::ui::Text> callerNameText;
    engine::Ref<engine::ui::Button> pickCallButton;
    engine::Ref<engine::GameObject> dialogueParent;
    engine::Ref<engine::ui::Text> questGiverNameText;
    engine::Ref<engine::ui::Text> dialogueText;
    engine::Ref<engine::ui::Text> headingText;
    engine::Ref<engine::ui::Button> dialogueContinueButton;
    engine::Ref<engine::GameObject> questContentPanel;
    std::string questDetailsUI;
    engine::Ref<engine::GameObject> nextQuestParent;
    engine::Ref<engine::ui::Button> skipCutsceneButton;
    engine::Ref<engine::ui::Text> nextQuestText;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> questRelatedCanvasGroups;
    engine::Ref<engine::ui::Button> inOutVehicleBtn;
    engine::Action<> eventOnCallPicked;

    // Shows the giver's current starting (or ending) line; an index outside the lines shows none and answers
    // false.
    bool EnableDialogue(const QuestDialogueStrings& dialogues, bool isStartingDialogue);
    void EnableDialogue(const std::string& questGiverName, const std::string& newDialogueText);
    void EnablePlayerDialogue(const std::string& newDialogueText);
    void CloseDialogue();
    bool IsDialogueShown() const;
    void EnableCall(const std::string& callerName, bool enableQuestAfterCall);
    void PickCall(bool enableQuestAfterCall);
    void ShowHeading(const std::string& heading);
    std::string HeadingText() const;
    void ShowNextQuestUI(bool show);
    void SetNextQuestText(const std::string& text);
};
