#pragma once
// The open-world water surface: its texture scrolls along x at `scroll_speed`, and the player falling in
// gets the drowned death panel.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class OW_Water : public engine::MonoBehaviour {
public:
    static constexpr const char* kDrownedText = "YOUR PLAYER HAS DROWNED, SINKING INTO THE WATERY DEPTHS BELOW.";

    float scroll_speed = 0.5f;
    engine::Ref<engine::Renderer> rend;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
