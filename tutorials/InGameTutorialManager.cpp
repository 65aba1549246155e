/*
 * Lets outside callers drive the shared step machine by index, so a repeated or out-of-order call
 * changes nothing. Completion comes back through the base class's hook.
 */
#include "tutorials/InGameTutorialManager.h"

#include "core/HelperFunctionsTQ.h"
#include "core/UIManager.h"

void InGameTutorialManager::ClaimInstance(bool onlyWhenEmpty) {
    if (!onlyWhenEmpty || !instance) instance = this;
}

void InGameTutorialManager::OnDestroy() {
    // A newer lesson may have claimed the pointer already, and clearing it then would lose that
    // live one.
    if (instance == this) instance = nullptr;
}

bool InGameTutorialManager::CanShowStep() const {
    return !isTutComplete && !isCareerMode && HelperFunctionsTQ::IsWeaponEquipQuestComplete();
}

void InGameTutorialManager::Narrate(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (tutorialObjectEnabledEvent.HasSubscribers()) tutorialObjectEnabledEvent.Raise(clip);
}

void InGameTutorialManager::EnableNextTutorial(int index) {
    if (index != currentItemIndex || isTutComplete || isCareerMode) return;
    // This guard also drops calls once the lesson is complete, when the index still rests on the
    // last step.
    if (index == 0)
        if (InGameTutorialObject* step = CurrentStep()) step->EnableTutorialRelatedObjects(false);
    ShowNextOrComplete();
}

void InGameTutorialManager::OnTutorialComplete() {
    if (UIManager* ui = UIManager::instance.get()) ui->RenderUIForTutorial(true);
}
