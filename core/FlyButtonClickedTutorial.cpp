/*
 * Clicking starts a coroutine that polls the hero's flying state, then fires the events and
 * deactivates the prompt.
 */
#include "core/FlyButtonClickedTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "hero/TaviroController.h"

void FlyButtonClickedTutorial::Start() {
    m_Button = GetComponent<engine::ui::Button>();
    if (auto* button = m_Button.get()) button->onClick.AddListener([this] { TransformButtonClicked(); });
}

void FlyButtonClickedTutorial::TransformButtonClicked() {
    if (heroController) StartCoroutine(TransformRoutine());
}

engine::Coroutine FlyButtonClickedTutorial::TransformRoutine() {
    // A vanished hero also ends the wait, so the check below must come before the events run.
    co_await engine::WaitUntil([this] { return !heroController || heroController->isFlying; });
    if (!heroController) co_return;
    eventsToInvoke.Invoke();
    gameObject().SetActive(false);
}
