#pragma once
// What a world pickup gives, and whose death a pickup spawner listens to.
enum class PickupType { HEALTH = 0, MONEY = 1, NONE = 2 };

enum class SpawnerType { GANGSTER = 0, TRAFFIC_CAR = 1, NONE = 2 };
