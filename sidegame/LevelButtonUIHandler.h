#pragma once
// One level button of a mission list: its texts, picture, selected marker and the looping crosshair animation.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/LoopTween.h"
#include "sidegame/GameStaticDataContainer.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class MissionSelectionUIHandler;

class LevelButtonUIHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> levelStatus, levelName;
    engine::Ref<engine::ui::Image> levelImage, dummy;
    engine::Ref<engine::GameObject> firstChild;
    engine::Ref<engine::LoopTween> crossHair;
    engine::Ref<engine::ui::Button> levelButton;
    LevelsData levelData;
    bool locked = true;
    int levelIndex = 0;
    engine::Ref<MissionSelectionUIHandler> missionUiHandler;

    void Start() override;
    void SetScaleSelectedSelected();
    void SetNormalScale();
    void OnButtonClick();
    // The texts and the crosshair take one colour.
    void SetColors(const engine::Color& status, const engine::Color& rest);
};
