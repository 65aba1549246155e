#pragma once
// Builds the visible body of a vehicle from a few numbers: the shaped shell, glass, bumpers, head and brake
// lamps, and for the shapes that have them a police light bar, thruster pods, wings or rotors. Wheels are the
// caller's (they follow wheel colliders); this only draws what sits on them.
//
// Choices worth knowing:
// - The owner's origin is on the ground, +Z forward. `bodyY` is the centre height of the main shell and
//   `size` its width, height and length; aircraft use `size` for the fuselage.
// - The main shell is named "Body" and the glass "Cabin", so a prefab can repaint a kind (the gangsters' van).
// - Parts have no colliders and share one material per colour; lamps use the unlit shader so they read as
//   lit at night and in shadow.
// - Rotors (aeroplane propeller, helicopter main and tail rotor, flying-car fans) carry a Spinner.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

enum class VehicleShape { Saloon, Hatchback, Van, Police, Bike, FlyingCar, Aeroplane, Helicopter };

struct VehicleLook {
    VehicleShape shape = VehicleShape::Saloon;
    Color paint{0.2f, 0.35f, 0.75f, 1.0f};
    Vector3 size{1.9f, 0.9f, 4.3f};
    float cabinHeight = 0.6f;
    float bodyY = 1.0f;
};

struct VehicleBodyBuild {
    Transform* root = nullptr;  // the "VehicleBody" object under the owner
    int parts = 0;
    std::vector<GameObject*> headLamps;
    std::vector<GameObject*> brakeLamps;
    std::vector<Transform*> rotors;
};

VehicleBodyBuild BuildVehicleBody(GameObject& owner, const VehicleLook& look);

}  // namespace engine
