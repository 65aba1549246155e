#pragma once
// Places a character's hands on two marks at each inverse-kinematics pass (a gunman holding his rifle), or lets
// go of both when `useIk` is off.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class IkSetter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Transform> leftHandPosition, rightHandPosition;
    bool useIk = true;

    void Start() override;
    void OnAnimatorIK(int layerIndex) override;
};
