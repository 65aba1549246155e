#pragma once
// A text in the world naming the quest that failed ("<name> FAILED!") or, from a scene binding, started.
//
// Choice recorded here: the engine has no 3D text mesh, so `textToShow` is a UI text (on a canvas placed in the
// world or on the HUD); showing it shows its object.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class QuestScript;
namespace engine::ui {
class Text;
}

class ShowTextOnQuestAborted : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> textToShow;
    bool isCareerMode = false;

    void OnEnable() override;
    void OnDisable() override;

    void ShowAbortedText(QuestScript* quest);
    void ShowStartedText(QuestScript* quest);

private:
    std::vector<engine::Subscription> subscriptions_;
};
