/*
 * Runs the popup from opening to answer. Showing the car panel stores the item key and the close
 * action, turnOnCar or turnOnRobot separately picks the visible model, and either button passes
 * its answer to the action and resets the popup. CleanUp is the shared reset for start, disable
 * and both buttons; it drops the stored action, so a later press has nothing left to call.
 */
#include "core/UnlockItemManager.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
// Shows only models[index]; an index outside the list hides them all.
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& models, int index) {
    // With three models, index 1 gives off, on, off; index 3 turns all three off and logs the
    // warning.
    for (std::size_t i = 0; i < models.size(); ++i) SetActive(models[i], static_cast<int>(i) == index);
    if (index < 0 || index >= static_cast<int>(models.size()))
        engine::Debug::LogWarning("[ui] Unlock popup: no model " + std::to_string(index));
}
}  // namespace

void UnlockItemManager::Start() { CleanUp(); }
void UnlockItemManager::OnDisable() { CleanUp(); }

void UnlockItemManager::CleanUp() {
    for (const auto* go : {&carPanel, &robotPanel, &allItemsPanel, &rootPanel}) SetActive(*go, false);
    for (const auto& m : allCars) SetActive(m, false);
    for (const auto& m : allRobots) SetActive(m, false);
    for (const auto* bar : {&carFillBarA, &carFillBarB, &carFillBarC, &carFillBarD, &robotFillBarA, &robotFillBarB,
                            &robotFillBarC, &robotFillBarD})
        if (*bar) (*bar)->SetFillAmount(0.0f);
    currentItemKey.clear();
    popupCloseAction = nullptr;
}

void UnlockItemManager::showCarPanelWithModel(const std::string& carKey, std::function<void(bool)> actionClose) {
    currentItemKey = carKey;
    popupCloseAction = std::move(actionClose);
    SetActive(allItemsPanel, true);
    SetActive(rootPanel, true);
    SetActive(carPanel, true);
    panelState = PanelState::bike;
}

void UnlockItemManager::turnOnCar(int carNum) {
    // The other list is hidden first, so a car and a robot are not shown together.
    for (const auto& m : allRobots) SetActive(m, false);
    ShowOnly(allCars, carNum);
}

void UnlockItemManager::turnOnRobot(int robotNum) {
    for (const auto& m : allCars) SetActive(m, false);
    ShowOnly(allRobots, robotNum);
}

void UnlockItemManager::setCamera(engine::Camera* cam) {
    canvasCamera = cam;
    // The canvas is found through the title text, so without a title the camera is stored but the
    // render mode stays as it was. A null camera selects overlay mode.
    if (!windowTitle) return;
    if (auto* canvas = windowTitle->gameObject().GetComponentInParent<engine::ui::Canvas>())
        canvas->renderMode = cam ? engine::ui::RenderMode::ScreenSpaceCamera : engine::ui::RenderMode::ScreenSpaceOverlay;
}

void UnlockItemManager::unlockButtonPressed() {
    // Calls a copy, because the action may disable this popup; OnDisable would then clear
    // popupCloseAction while that very function is still running.
    if (auto action = popupCloseAction) action(true);
    CleanUp();
}

void UnlockItemManager::backButtonPressed() {
    if (auto action = popupCloseAction) action(false);
    CleanUp();
}
