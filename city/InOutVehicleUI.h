#pragma once
// The vehicle hand-off's UI: the get-in and get-out buttons and the two control panels.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

struct InOutVehicleUI {
    engine::Ref<engine::ui::Button> getInVehicleBtn;
    engine::Ref<engine::ui::Button> getOutVehicleBtn;
    engine::Ref<engine::GameObject> vehicleControlsUI;
    engine::Ref<engine::GameObject> playerControlsUI;
};
