#pragma once
// The side game's caution screen: two lines of text over the play. A scene object, found by `Instance()`.
#include <string>

#include "core/SingletonBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class GamePlayTipHandler : public SingletonBase<GamePlayTipHandler> {
public:
    engine::Ref<engine::ui::Text> topText, littleDetail;
    engine::Ref<engine::GameObject> obj;

    void Awake() override {
        if (!instance) instance = this;
    }
    void ShowCautionScreen(const std::string& topTextValue, const std::string& littleDetailValue);
};
