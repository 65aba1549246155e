#pragma once
// A popup that shows a car or robot model with its four stat bars; its two buttons answer the caller's close
// action with true (unlock) or false (back). `setCamera` makes the popup's canvas render through a camera
// (screen-space camera mode; the camera is kept on the manager, `canvasCamera`).
#include <functional>
#include <string>
#include <vector>

#include "core/MenuPanelTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class UnlockItemManager : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> carPanel, robotPanel, rootPanel, allItemsPanel;
    std::vector<engine::Ref<engine::GameObject>> allCars, allRobots;
    engine::Ref<engine::ui::Text> windowTitle;
    engine::Ref<engine::ui::Image> carFillBarA, carFillBarB, carFillBarC, carFillBarD;
    engine::Ref<engine::ui::Image> robotFillBarA, robotFillBarB, robotFillBarC, robotFillBarD;
    PanelState panelState = PanelState::mainMenu;
    std::string currentItemKey;
    std::function<void(bool)> popupCloseAction;
    engine::Ref<engine::Camera> canvasCamera;

    void Start() override;
    void OnDisable() override;

    void showCarPanelWithModel(const std::string& carKey, std::function<void(bool)> actionClose);
    void turnOnCar(int carNum);
    void turnOnRobot(int robotNum);
    void setCamera(engine::Camera* cam);
    void unlockButtonPressed();
    void backButtonPressed();

private:
    void CleanUp();
};
