#pragma once
// A virtual camera of the camera rig: while its object is active the screen shows the view from `follow`
// (offset by `followOffset` in the follow target's frame) looking at `lookAt`; when it goes inactive the camera
// below it (the hero camera) shows again.
// Choices:
// - It carries its own engine camera at `kDepth`, drawn over the main camera, rather than moving the main camera:
//   the hero camera keeps its own state and needs no hand-back when the focus ends.
// - On activation it starts from the main camera's pose and blends to its own over `blendTime` seconds of
//   unscaled time, so a focus shown while the game is slowed still eases in.
// - A missing follow target keeps the position; a missing look-at target keeps the rotation.
// - The rig's global input-axis source (`GetInputAxis`) is what its input-driven cameras read an axis through;
//   while none is installed `ReadInputAxis` answers the engine's own axis.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace platform::camerarig {

// The lens of a virtual camera; its far clip plane goes to the camera it carries each frame.
struct LensSettings {
    float FarClipPlane = 1000.0f;
};

class VirtualCamera : public engine::MonoBehaviour {
public:
    static constexpr float kDepth = 10.0f;

    using InputAxisSource = std::function<float(const std::string&)>;
    static inline InputAxisSource GetInputAxis;
    static float ReadInputAxis(const std::string& axis);

    engine::Ref<engine::Transform> follow;
    engine::Ref<engine::Transform> lookAt;
    engine::Vector3 followOffset{0.0f, 2.0f, -4.0f};
    float blendTime = 0.5f;
    LensSettings m_Lens;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    // 0 when just activated, 1 once the blend is over.
    float blend() const { return blendTime > 0.0f ? blendElapsed_ / blendTime : 1.0f; }
    // Where the view settles: follow plus offset, turned to the look-at target.
    engine::Vector3 TargetPosition() const;
    engine::Quaternion TargetRotation(const engine::Vector3& from) const;

private:
    engine::Vector3 fromPosition_;
    engine::Quaternion fromRotation_;
    float blendElapsed_ = 0.0f;
};

}  // namespace platform::camerarig
