#pragma once
// The kind of the active player, as the active-player manager numbers it: robot 0, bike 1, car 2, flying car 3,
// none 4. Declared apart so the HUD can take it before the active-player manager lands.
enum class PlayerKind { robot = 0, bike = 1, car = 2, flyingCar = 3, none = 4 };
