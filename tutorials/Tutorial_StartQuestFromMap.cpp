/*
 * Ties the inherited lesson steps to two static events while the object is enabled, and passes
 * narration and completion on through static events of its own.
 */
#include "tutorials/Tutorial_StartQuestFromMap.h"

#include "core/EnableQuestStartTutorial.h"
#include "core/HelperFunctionsTQ.h"
#include "tutorials/EventBasedQuestTutorialButton.h"

void Tutorial_StartQuestFromMap::ClaimInstance(bool onlyWhenEmpty) {
    // With `onlyWhenEmpty` an existing holder stays; without it the latest caller takes over.
    if (!onlyWhenEmpty || !instance) instance = this;
}

void Tutorial_StartQuestFromMap::OnDestroy() {
    // Only the registered object clears the reference, so destroying a duplicate leaves the
    // registered one reachable.
    if (instance.get() == this) instance.Reset();
}

void Tutorial_StartQuestFromMap::OnEnable() {
    start_ = EnableQuestStartTutorial::enableTutorialEvent.Subscribe(this, [this] { StartTutorial(); });
    clicks_ = EventBasedQuestTutorialButton::btnClickedEvent.Subscribe(this, [this](float delay) { AdvanceAfter(delay); });
}

void Tutorial_StartQuestFromMap::OnDisable() {
    start_.Reset();
    clicks_.Reset();
}

void Tutorial_StartQuestFromMap::StartTutorial() {
    // Once the lesson is complete, further start events are ignored.
    if (isTutComplete) return;
    HelperFunctionsTQ::SetQuestMapTutorialComplete();
    EnableCurrentTutorial();
}

void Tutorial_StartQuestFromMap::Narrate(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (tutorialObjectEnabledEvent.HasSubscribers()) tutorialObjectEnabledEvent.Raise(clip);
}

void Tutorial_StartQuestFromMap::OnTutorialComplete() {
    if (tutCompleteEvent.HasSubscribers()) tutCompleteEvent.Raise();
}
