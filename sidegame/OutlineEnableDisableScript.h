#pragma once
// The aim highlight: while the scope is zoomed in, the enemy under the crosshair shows its outline, and a sound
// marks each new target (again after the aim has left every target and come back).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/outline/Outline.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

class OutlineEnableDisableScript : public engine::MonoBehaviour {
public:
    static constexpr float kZoomedBelowFov = 59.0f;
    static constexpr float kRayLength = 2000.0f;

    engine::Ref<engine::Camera> camera;
    engine::Ref<outline::Outline> tempVar, previous;
    engine::Ref<engine::AudioSource> audS;

    void Update() override;
    int highlightSounds() const { return sounds_; }

private:
    int sounds_ = 0;
};
