#pragma once
// The switch for automatic fire: a click flips the stored setting; the tick shows exactly while it is on.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class AutoFireUIHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> tickUI;

    void OnEnable() override { Redraw(); }
    void OnClick();

private:
    void Redraw();
};
