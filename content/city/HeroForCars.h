#pragma once
// Gives a placed hero what getting into cars needs and wires him to the placed "VehicleHud" and
// "VehicleCamera": his side of the hand-off (`DriveVehicleScript`, seat hand-off without the walk), the drive
// action with its animated double, the kit character the action drives, and the smooth follow the hero camera
// uses while he gets in. `movement` lists the hero behaviours switched off while he is in a car.
#include <vector>

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace content::city {

void EquipHeroForCars(engine::GameObject& hero, engine::Behaviour& heroCamera, engine::GameObject& vehicleHud,
                      engine::GameObject& vehicleCamera, const std::vector<engine::Behaviour*>& movement,
                      engine::GameObject* playerControls = nullptr);

}  // namespace content::city
