#pragma once
// Who suffered the player's violence, as reported to the city scene's manager.
enum class VictimType { TRAFFICCAR = 0, CIVILIAN = 1, COP = 2 };
