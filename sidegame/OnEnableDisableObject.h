#pragma once
// A scene relay of the sniper missions: events raised as its object is shown and hidden.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace SniperGame {

class OnEnableDisableObject : public engine::MonoBehaviour {
public:
    engine::Action<> onEnableObject, onDisableObject;

    void OnEnable() override { onEnableObject.Invoke(); }
    void OnDisable() override { onDisableObject.Invoke(); }
};

}  // namespace SniperGame
