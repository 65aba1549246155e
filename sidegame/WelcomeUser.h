#pragma once
// The welcome gift panel: 2000 of the module's coins, once its button is pressed.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class WelcomeUser : public engine::MonoBehaviour {
public:
    static constexpr int kGift = 2000;

    engine::Ref<engine::ui::Text> textMeshUGUI;
    std::vector<engine::Ref<engine::GameObject>> coins;

    void OnEnable() override;
    void GetReward();
};
