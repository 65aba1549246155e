#pragma once
// A vehicle of the shooter kit: where the driver sits and where he gets out, switched on and off by the drive
// action, and driven while on from the vehicle controls (the "Vertical" and "Horizontal" axes).
// Choice: the stand-in drives as a simple arcade mover (speed toward the throttle, turning with the steer
// input scaled by speed) on its own transform, or through its rigid body when it has a dynamic one.
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace shooter_kit {

class KitVehicle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> playerLocation;
    engine::Ref<engine::Transform> exitLocation;
    float maxSpeed = 20.0f;
    float acceleration = 8.0f;
    float turnRate = 60.0f;  // degrees per second at full steer and speed

    bool isOn() const { return on_; }
    void SetOn(bool on);
    float speed() const { return speed_; }
    engine::Vector3 velocity() const { return transform().forward() * speed_; }

    void FixedUpdate() override;

private:
    bool on_ = false;
    float speed_ = 0.0f;
};

// The kit's input for vehicles: the enter-vehicle button (the virtual button "EnterVehicle").
struct KitInput {
    static constexpr std::string_view kEnterVehicleButton = "EnterVehicle";
    static bool EnterVehicleButtonDown();
};

}  // namespace shooter_kit
