#pragma once
// A toggle that works once: its first change locks it and runs `eventToInvoke`.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Toggle;
}

class Tutorial_ToggleClicked : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Action<> eventToInvoke;

    void Awake() override;
};
