/*
 * Keeps the quest interface out of the way of a covering panel by swapping active flags on
 * QuestsManager's objects. OnEnable forgets the earlier pair, hides what is active and stores it;
 * OnDisable brings the stored pair back and sets the time scale to 1.
 */
#include "services/ObjectivePanelHandler.h"

#include <vector>

#include "engine/core/Time.h"
#include "quests/QuestsManager.h"

namespace {
engine::Ref<engine::GameObject> HideFirstActive(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& go : objects)
        if (go && go->activeSelf()) {
            go->SetActive(false);
            return go;
        }
    return {};
}
}  // namespace

void ObjectivePanelHandler::HideObjective() {
    const QuestsManager* quests = QuestsManager::Instance.get();
    if (!quests) return;
    // Assigned on a hit only, so the second pass at the end of the frame does not erase what the
    // first pass hid.
    if (engine::Ref<engine::GameObject> panel = HideFirstActive(quests->objectivePanels)) panelThatIsOn = panel;
    if (engine::Ref<engine::GameObject> text = HideFirstActive(quests->callerSubtitles)) voiceTextThatIsOn = text;
}

void ObjectivePanelHandler::OnEnable() {
    panelThatIsOn = nullptr;
    voiceTextThatIsOn = nullptr;
    if (gameObject().name() == "FirstAd") {
        freezePending = true;
        StartCoroutine(FreezeAtEndOfFrame());
    }
    HideObjective();
}

engine::Coroutine ObjectivePanelHandler::FreezeAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    engine::Time::SetTimeScale(0.0f);
    HideObjective();
    freezePending = false;
}

void ObjectivePanelHandler::OnDisable() {
    freezePending = false;
    if (panelThatIsOn) panelThatIsOn->SetActive(true);
    if (voiceTextThatIsOn) voiceTextThatIsOn->SetActive(true);
    engine::Time::SetTimeScale(1.0f);
}
