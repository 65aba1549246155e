#pragma once
// The gameplay scene's focus camera: a virtual camera of the rig, inactive while nothing is focused, switched on
// and aimed at a focusable object while its focus lasts. A second focus retargets it; the first one's end
// switches it off even while the second's time runs, as the focus events come.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "platform/camerarig/VirtualCamera.h"

class FocusableObject;

class FocusTheCameraOnFocusableObject : public engine::MonoBehaviour {
public:
    engine::Ref<platform::camerarig::VirtualCamera> virtualCam;
    // Kept for the scene's data; the rig's own offset places the view.
    engine::Vector3 tpsOffset{0.53f, 2.7f, -1.21f};

    void OnEnable() override;
    void OnDisable() override;
    void UpdateCameraFocus(FocusableObject* focusableObj, bool enableFocus);

private:
    void UpdateCamFocusRoutine(FocusableObject* obj, bool enableFocus);

    engine::Subscription focus_;
};
