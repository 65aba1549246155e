#pragma once
// Marks a canvas whose graphics take pointer rays; a canvas without an enabled raycaster is display-only.
#include "engine/core/Component.h"

namespace engine::ui {

class GraphicRaycaster : public Behaviour {
public:
    bool ignoreReversedGraphics = true;
};

}  // namespace engine::ui
