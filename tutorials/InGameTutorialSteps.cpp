/*
 * Runs a lesson as an index into a list of steps. Showing a step narrates, runs its callbacks,
 * fills the panel and turns on its objects; advancing hides those objects and either shows the
 * next step or completes. Derived classes supply the hooks and decide what triggers an advance.
 */
#include "tutorials/InGameTutorialSteps.h"

#include "core/GlobalGameManager.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"

void InGameTutorialSteps::Awake() {
    // Waking fills only an empty instance, while Start claims it regardless, so the last lesson to
    // start wins.
    ClaimInstance(true);
    isTutComplete = engine::PlayerPrefs::GetInt(tutorialPref, 0) == 1;
    const GlobalGameManager* global = GlobalGameManager::Instance();
    isCareerMode = global && global->currentGameMode == CurrentMode::CAREER;
}

void InGameTutorialSteps::Start() { ClaimInstance(false); }

InGameTutorialObject* InGameTutorialSteps::CurrentStep() {
    if (currentItemIndex < 0 || currentItemIndex >= static_cast<int>(tutorialObjectsList.size())) return nullptr;
    return &tutorialObjectsList[static_cast<std::size_t>(currentItemIndex)];
}

void InGameTutorialSteps::EnableCurrentTutorial() {
    // The index has already moved when an advance gets here, so a refused step is passed over
    // silently and not retried.
    if (!CanShowStep()) return;
    InGameTutorialObject* step = CurrentStep();
    if (!step) {
        engine::Debug::LogWarning(std::string(Tag()) + " no step " + std::to_string(currentItemIndex) + " of " +
                                  std::to_string(tutorialObjectsList.size()) + " to show; nothing starts");
        return;
    }
    if (step->tutorialNarratorClip) Narrate(step->tutorialNarratorClip);
    step->eventToInvoke.Invoke();
    StartText(step->tutorialText, step->headingText);
    step->EnableTutorialRelatedObjects(true);
}

void InGameTutorialSteps::StartText(const std::string& text, const std::string& heading) {
    // The texts change while the panel is hidden, and a panel left open by the previous step is
    // still switched off and on.
    if (panel) panel->SetActive(false);
    if (missionStatement) missionStatement->text = heading;
    if (txt) txt->text = text;
    if (panel) panel->SetActive(true);
}

void InGameTutorialSteps::DisablePanel() {
    if (panel) panel->SetActive(false);
}

void InGameTutorialSteps::AdvanceAfter(float delay) {
    if (delay <= 0.0f) {
        Advance();
        return;
    }
    if (isTutComplete) return;
    if (InGameTutorialObject* step = CurrentStep()) step->EnableTutorialRelatedObjects(false);
    StartCoroutine(AdvanceLater(delay));
}

engine::Coroutine InGameTutorialSteps::AdvanceLater(float delay) {
    // The count covers only the wait itself. With two clicks on step 0 of four, the first wait to
    // end moves to step 1 and the second to step 2.
    ++pendingAdvances_;
    co_await engine::WaitForSecondsRealtime(delay);
    --pendingAdvances_;
    Advance();
}

void InGameTutorialSteps::Advance() {
    if (isTutComplete) return;
    if (InGameTutorialObject* step = CurrentStep()) step->EnableTutorialRelatedObjects(false);
    ShowNextOrComplete();
}

void InGameTutorialSteps::ShowNextOrComplete() {
    // With three steps the index goes 0, 1, 2 and the next call completes, leaving it at 2. The
    // cast to int matters for an empty list: 0 - 1 is -1, so the lesson completes at once, where
    // unsigned arithmetic would wrap to a huge bound.
    if (currentItemIndex < static_cast<int>(tutorialObjectsList.size()) - 1) {
        ++currentItemIndex;
        EnableCurrentTutorial();
    } else {
        Complete();
    }
}

void InGameTutorialSteps::Complete() {
    engine::PlayerPrefs::SetInt(tutorialPref, 1);
    engine::PlayerPrefs::Save();
    // The flag is set before the hook and the callbacks run, so an advance made from inside them
    // returns early and cannot complete the lesson twice.
    isTutComplete = true;
    engine::Debug::Log(std::string(Tag()) + " lesson \"" + tutorialPref + "\" complete");
    OnTutorialComplete();
    eventOnTutorialComplete.Invoke();
    if (panel && panel->activeSelf()) panel->SetActive(false);
}

nlohmann::json InGameTutorialSteps::DumpJson() const {
    return {{"key", tutorialPref},
            {"step", currentItemIndex},
            {"steps", tutorialObjectsList.size()},
            {"panelShown", panel && panel->activeSelf()},
            {"pendingAdvances", pendingAdvances_},
            {"complete", isTutComplete}};
}
