#pragma once
// Shows one of its own tips, drawn uniformly, when it starts.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class TipsScript : public engine::MonoBehaviour {
public:
    std::vector<std::string> tips;
    engine::Ref<engine::ui::Text> tipsText;

    void Start() override;
};
