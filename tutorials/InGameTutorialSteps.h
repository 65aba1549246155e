#pragma once
// The step machine the city's lessons share (chapters, shop, map): one step at a time from step 0, each shown on
// the hint panel with its objects; the last advance completes the lesson and stores 1 under `tutorialPref`, which
// is read when the lesson wakes, so a completed lesson never shows again. The step index is not stored.
// The members differ only where the hooks below say: when a step may show, what completion does besides the
// preference, the callback list and the panel, and who hears the narration.
//
// Choices recorded here:
// - Showing a step of an empty lesson or past its end logs and shows nothing.
// - A delayed advance waits on real time (it runs while the shop holds the game paused); each delayed click
//   is its own wait, so two quick clicks both advance.
// - A stored value other than 1 counts as not complete.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "tutorials/InGameTutorialObject.h"

namespace engine::ui {
class Text;
}

class InGameTutorialSteps : public engine::MonoBehaviour {
public:
    std::string tutorialPref = "ThisTut_Shown";
    bool isTutComplete = false;
    bool isCareerMode = false;
    std::vector<InGameTutorialObject> tutorialObjectsList;
    int currentItemIndex = 0;
    engine::Action<> eventOnTutorialComplete;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::Text> txt;
    engine::Ref<engine::ui::Text> missionStatement;

    void Awake() override;
    void Start() override;

    void EnableCurrentTutorial();
    void StartText(const std::string& text, const std::string& heading);
    void DisablePanel();

    // How many delayed advances are waiting (the dump and tests read it).
    int pendingAdvances() const { return pendingAdvances_; }
    // The lesson's dump section: its step, whether it shows and whether it is complete.
    nlohmann::json DumpJson() const;

protected:
    // The guided click: with a delay, the step's objects go at once and the advance follows on real time.
    void AdvanceAfter(float delay);
    // Hides the current step's objects, then shows the next step or completes on the last.
    void Advance();
    // Shows the next step, or completes the lesson on the last.
    void ShowNextOrComplete();
    void Complete();
    InGameTutorialObject* CurrentStep();

    virtual void ClaimInstance(bool onlyWhenEmpty) = 0;
    virtual bool CanShowStep() const { return !isTutComplete; }
    virtual void Narrate(const std::shared_ptr<const engine::AudioClip>& clip) = 0;
    // Runs after the preference is stored, before the callback list and the panel.
    virtual void OnTutorialComplete() {}
    virtual const char* Tag() const = 0;

private:
    engine::Coroutine AdvanceLater(float delay);
    int pendingAdvances_ = 0;
};
