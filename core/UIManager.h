#pragma once
// The gameplay HUD manager of the city scene. For now only what the shared queries read: the static `instance`
// (set when the object wakes; a later object takes over; none once it is destroyed) and the fade image.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class UIManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<UIManager> instance;

    engine::Ref<engine::GameObject> fadeImage;

    void Awake() override { instance = this; }
};
