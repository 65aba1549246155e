#pragma once
// Shows a floating text half a unit above the object each time the player walks in; the object stays.
#include <string>

#include "engine/core/MonoBehaviour.h"

class CreateTextPopupOnTrigger : public engine::MonoBehaviour {
public:
    std::string popupMessage = "Item Collected";

    void OnTriggerEnter(engine::Collider& other) override;
};
