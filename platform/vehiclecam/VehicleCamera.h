#pragma once
// The vehicle package's follow camera: behind `target` at `distance` and `height`, looking down by `angle`
// degrees; `cameraIndex` 0 is that follow view, 1..n sit the camera on the n `cameraViews` (a bonnet view, a
// side view), cycled by the game's camera switch.
// Choice: the follow view eases toward its place (position by `followDamping` per second, heading by
// `rotationDamping`), so a car turning sharply swings the view rather than snapping it; a listed view is taken
// as it is, every frame.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace platform::vehiclecam {

class VehicleCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    float distance = 5.0f;
    float height = 1.0f;
    float angle = 20.0f;
    std::vector<engine::Ref<engine::Transform>> cameraViews;
    int cameraIndex = 0;
    float followDamping = 6.0f;
    float rotationDamping = 4.0f;

    // Puts the camera at its follow place at once (after a target change).
    void Snap();
    void LateUpdate() override;

private:
    void Follow(float t);
};

}  // namespace platform::vehiclecam
