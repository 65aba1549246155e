#pragma once
// The kind of a traffic car; a gangster van is the quest's target.
enum class TrafficCarType { GANGSTERVAN = 0, VAN = 1, TAXI = 2, NONE = 3 };
