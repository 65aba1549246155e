/*
 * Walks through the tutorial steps one at a time by means of delayed calls. StartTutorial shows
 * the step at currentTutorialIndex, and CurrentTutorialCompleted closes it, then shows the next
 * one or runs the ending. The ending stores the preference that StartTutorial checks.
 * currentTutorialIndex and cto both follow the step on show.
 */
#include "sidegame/SniperTutorialScript.h"

#include "core/SoundManager.h"
#include "core/TQConstants.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"

void TutorialObject::EnableRelatedObjects(bool enable) {
    if (maskObject) maskObject->SetActive(enable);
    for (auto& object : tutorialRelatedObejts) {
        if (object) object->SetActive(enable);
    }
    // Hiding a step also completes it, and showing it again does not clear the flag.
    if (!enable) isComplete = true;
}

void SniperTutorialScript::StartTutorial() {
    Invoke("StartTutorial", waitBeforeStartingTutorial, [this] {
        // Read when the delay ends, not when the call is made, so a completion stored in between
        // still counts.
        if (engine::PlayerPrefs::GetInt(TQConstants::SNIPER_TUTORIAL_COMPLETE, 0) != 0) return;
        engine::Debug::Log("[sidegame] zombie tutorial starts");
        ShowStep();
        tutStartEvents.Invoke();
    });
}

void SniperTutorialScript::ShowStep() {
    if (currentTutorialIndex < 0 || currentTutorialIndex >= static_cast<int>(tutorialObjectsList.size())) return;
    TutorialObject& step = tutorialObjectsList[static_cast<std::size_t>(currentTutorialIndex)];
    if (headingText) headingText->text = step.headerText;
    if (bodyText) bodyText->text = step.bodyText;
    step.EnableRelatedObjects(true);
    // cto points into tutorialObjectsList, so the vector must not grow or be replaced while a step
    // is on show.
    cto = &step;
    Invoke("InvokeStartEvents", step.WaitBeforeInvoking, [this] { InvokeStartEvents(); });
    if (tutorialInfoParent) tutorialInfoParent->SetActive(true);
    if (step.narratorClip) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator(step.narratorClip);
    }
}

void SniperTutorialScript::InvokeStartEvents() {
    if (cto) cto->InvokeStartEvents();
}

void SniperTutorialScript::DisableInfoPanel() {
    if (tutorialInfoParent) tutorialInfoParent->SetActive(false);
}

void SniperTutorialScript::CurrentTutorialCompleted(float waitTime) {
    // Taken at the time of the call: if two calls are made for step 2, the first to fire moves on
    // to 3 and the second no longer matches.
    const int index = currentTutorialIndex;
    Invoke("CurrentTutorialCompleted", waitTime, [this, index] {
        // A late call for a step already passed leaves the step on show alone.
        if (index != currentTutorialIndex || index >= static_cast<int>(tutorialObjectsList.size())) return;
        DisableInfoPanel();
        TutorialObject& step = tutorialObjectsList[static_cast<std::size_t>(index)];
        // The index does not advance past the last step, so there this flag alone keeps a second
        // call from running the ending twice.
        if (step.isComplete) return;
        step.EnableRelatedObjects(false);
        // Runs before the index moves, so listeners still see the finished step as the current
        // one.
        step.eventOnComplete.Invoke();
        if (currentTutorialIndex + 1 < static_cast<int>(tutorialObjectsList.size())) {
            ++currentTutorialIndex;
            ShowStep();
            return;
        }
        Complete();
    });
}

void SniperTutorialScript::Complete() {
    if (headingText) headingText->text = endingHeaderText;
    if (bodyText) bodyText->text = endingBodyText;
    if (tutorialInfoParent) tutorialInfoParent->SetActive(true);
    if (endingClip) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator(endingClip);
        Invoke("DisableInfoPanel", endingClip->length(), [this] { DisableInfoPanel(); });
    } else {
        DisableInfoPanel();
    }
    // The events and the saved flag do not wait for the closing clip to finish.
    tutCompleteEvents.Invoke();
    engine::PlayerPrefs::SetInt(TQConstants::SNIPER_TUTORIAL_COMPLETE, 1);
    engine::PlayerPrefs::Save();
    engine::Debug::Log("[sidegame] zombie tutorial complete");
}
