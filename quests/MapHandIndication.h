#pragma once
// The map lesson's hand pointer: hidden (scale 0) while enabled, back at `value` when disabled.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class MapHandIndication : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> handind;
    float value = 1.0f;
    bool isFirstTut = false;
    engine::Ref<engine::GameObject> OpenMapUi;

    void OnEnable() override {
        if (isFirstTut && OpenMapUi) OpenMapUi->SetActive(false);
        if (handind) handind->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    void OnDisable() override {
        if (handind) handind->SetLocalScale({value, value, value});
    }
};
