#pragma once
// The pause panel: as it opens it shows the current level's mission and target texts.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class PausePanelHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> objective, targetDescription;

    void OnEnable() override;
};
