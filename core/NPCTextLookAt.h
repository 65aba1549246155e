#pragma once
// Keeps a text over a character turned toward `player`.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class NPCTextLookAt : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> player;

    void Update() override {
        if (player) transform().LookAt(*player);
    }
};
