#pragma once
// Camera-relative level of detail for one object: near, its mesh renderers draw; past `switchDistance`
// (times QualitySettings::lodBias) from the main camera, only `farObject`'s renderer draws instead.
//
// Choices worth knowing:
// - Checked in LateUpdate, after the camera has moved; renderers are switched only when the level changes, so
//   a standing crowd costs a distance test per figure a frame.
// - 2 m of hysteresis keeps an object on the boundary from flickering between levels.
// - No main camera: the near level.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Renderer;

class LodGroup : public MonoBehaviour {
public:
    Ref<GameObject> farObject;
    float switchDistance = 45.0f;

    bool far() const { return far_; }
    // Re-evaluates at once (what LateUpdate does).
    void Refresh();

    void Start() override;
    void LateUpdate() override { Refresh(); }

private:
    void Apply(bool far);

    std::vector<Ref<Renderer>> near_;
    bool collected_ = false;
    bool far_ = false;
};

}  // namespace engine
