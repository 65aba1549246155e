#pragma once
// The tracking explainers shown before the platform's tracking request: each picks its layout by the screen
// orientation when it starts. `ATTDialog` passes the platform's answer to the layer.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ATTDialog : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> portrait, landscape;

    // Portrait (upright) shows `portrait`, anything else `landscape`.
    void Start() override;
    void OKClicked();
    void AuthorizationTrackingReceived(int status);
};

class CustomATT : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> portait, landscape;

    // Landscape-left shows `landscape`, anything else `portait`.
    void Start() override;
};
