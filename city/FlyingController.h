#pragma once
// The aeroplane's pilot controls (static `instance`, set when it wakes). Until the aeroplane lands: hiding the
// current plane, which a quest start or abort asks for.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class FlyingController : public engine::MonoBehaviour {
public:
    static inline engine::Ref<FlyingController> instance;

    engine::Ref<engine::GameObject> currentPlane;

    void Awake() override { instance = this; }
    void DisableCurrentPlane() {
        if (currentPlane) currentPlane->SetActive(false);
    }
};
