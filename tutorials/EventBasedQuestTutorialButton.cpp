/*
 * Connects the button on its object to a shared event that carries the wait in seconds, 0 meaning
 * none.
 */
#include "tutorials/EventBasedQuestTutorialButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void EventBasedQuestTutorialButton::Start() {
    if (auto* b = gameObject().GetComponent<engine::ui::Button>()) b->onClick.AddListener([this] { Click(); });
}

void EventBasedQuestTutorialButton::Click() const {
    if (btnClickedEvent.HasSubscribers()) btnClickedEvent.Raise(useDelayForNextStep ? delay : 0.0f);
}
