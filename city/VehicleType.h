#pragma once
// What kind of vehicle an enterable vehicle is.
enum class VehicleType { CAR = 0, BIKE = 1, NONE = 2 };
