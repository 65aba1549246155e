#pragma once
// The car controls' touch buttons; resetting puts each back to its axis-neutral state, so a button held when
// the player left the car does not drive the next one.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/ButtonHandler.h"

class CarControlsBtnHandlers : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::ButtonHandler>> btnHandlers;
    // The axis each handler feeds; the neutral state is set on these.
    std::vector<std::string> axes{"Horizontal", "Vertical"};

    void ResetInputs() {
        for (const auto& ref : btnHandlers)
            if (engine::ButtonHandler* handler = ref.get()) {
                handler->SetUpState();
                for (const std::string& axis : axes) handler->SetAxisNeutralState(axis);
            }
    }
};
