#pragma once
// An on-screen car control held down with a finger: `onPress(1)` when pressed, `onPress(0)` when released,
// and released when hidden while held (leaving the car with the pedal down stops the next car too).
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventHandlers.h"

namespace content::city {

class VehicleControlButton : public engine::MonoBehaviour,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler {
public:
    std::function<void(float)> onPress;

    void OnPointerDown(engine::ui::PointerEventData&) override { Set(1.0f); }
    void OnPointerUp(engine::ui::PointerEventData&) override { Set(0.0f); }
    void OnDisable() override {
        if (held_) Set(0.0f);
    }

private:
    void Set(float value) {
        held_ = value != 0.0f;
        if (onPress) onPress(value);
    }
    bool held_ = false;
};

// Clicks the get-in and get-out buttons from the key map's "GetInCar" and "GetOutOfCar" buttons, when the
// on-screen button is showing and can be pressed.
class VehicleKeys : public engine::MonoBehaviour {
public:
    static constexpr const char* kGetIn = "GetInCar";
    static constexpr const char* kGetOut = "GetOutOfCar";
    void Update() override;
};

}  // namespace content::city
