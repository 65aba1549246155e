#pragma once
// A scene object that draws the camera when it is enabled (a quest target appearing, a door opening): the focus
// camera looks at it for `focusTime` seconds, then the hero can be turned toward a point.
// `updateRotationAfterDialogue`, `canUpdateRotation` and `focusArrow` are kept for the scene's data; nothing reads
// them.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class FocusableObject : public engine::MonoBehaviour {
public:
    static inline engine::Event<FocusableObject*, bool> focusableObjectActivatedEvent;

    float focusTime = 3.0f;
    bool useSeperateTargetForLookAt = false;
    bool resetPlayerRotationAfterFocus = false;
    bool invokeEventOnFocusDisabled = false;
    bool updateRotationAfterDialogue = false;
    bool disableMapCanvas = false;
    engine::Action<> eventToInvokeOnFocusDisabled;
    engine::Ref<engine::Transform> playerTargetToLookAt;
    bool canUpdateRotation = true;
    engine::Ref<engine::GameObject> focusArrow;
    engine::Ref<engine::Transform> focusObjectTransform;
    engine::Ref<engine::Transform> lookatObjectTransform;

    void OnEnable() override;
    void DisableFocus();
    void UpdateRobotRotation();
};
