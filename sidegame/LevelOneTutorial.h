#pragma once
// The first level's guide: zoom first, then fire. Once the zoom slider passes 20 it is held at 55 and locked,
// so the player cannot zoom back out before the fire button shows.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Slider;
}
}  // namespace engine
class FPSInputController;

class LevelOneTutorial : public engine::MonoBehaviour {
public:
    engine::Ref<FPSInputController> inputController;
    engine::Ref<engine::ui::Slider> sliderValue;
    engine::Ref<engine::GameObject> sliderObject, shootButton, shootButtonTutorial;
    bool levelStarted = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnStartLevel() { levelStarted = true; }

private:
    std::uint64_t listener_ = 0;
    bool subscribed_ = false;
};
