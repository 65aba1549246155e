#pragma once
// Shows its first child only while a followed object (the hero, added when it starts) is within
// `distanceToOn` of it, checked every 2 s.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ArrowsVicinityCheck : public engine::MonoBehaviour {
public:
    static constexpr float kCheckSeconds = 2.0f;

    std::string tagToFollow = "Player";
    engine::Ref<engine::GameObject> objectToDisable;
    float distanceToOn = 150.0f;
    std::vector<engine::Ref<engine::GameObject>> toFollow;

    void Start() override;
    void Check();
};
