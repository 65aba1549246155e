#pragma once
// The zombie mode's first-time tutorial: an ordered list of steps shown in an info panel, a closing message
// for the length of its clip, then "SNIPER_TUTORIAL_COMPLETE" = 1 so it never runs again. The delays are
// timed calls in scaled time.
//
// Choices recorded here:
// - Without a closing clip the closing panel hides at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "sidegame/TutorialObject.h"

namespace engine {
class AudioClip;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class SniperTutorialScript : public engine::MonoBehaviour {
public:
    float waitBeforeStartingTutorial = 2.0f;
    engine::Ref<engine::GameObject> tutorialInfoParent;
    engine::Ref<engine::ui::Text> headingText, bodyText;
    std::vector<TutorialObject> tutorialObjectsList;
    engine::Action<> tutStartEvents, tutCompleteEvents;
    std::string endingHeaderText = "WELL DONE!";
    std::string endingBodyText =
        "YOU ARE GOOD TO GO, KEEP AN EYE ON ALL ZOMBIES AND KILL THEM BEFORE THEY CAUSE ANY SERIOUS DAMAGE!";
    std::shared_ptr<const engine::AudioClip> endingClip;
    int currentTutorialIndex = 0;
    int totalTutorialObjects = 0;
    TutorialObject* cto = nullptr;

    void Start() override { totalTutorialObjects = static_cast<int>(tutorialObjectsList.size()); }

    void StartTutorial();
    void CurrentTutorialCompleted(float waitTime);
    void InvokeStartEvents();
    void DisableInfoPanel();

private:
    void ShowStep();
    void Complete();
};
