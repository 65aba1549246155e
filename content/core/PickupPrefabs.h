#pragma once
// Names of the world pickups' prefabs, for the scenes that place them.
#include <string_view>

namespace content::core {

inline constexpr std::string_view kCoinPickupPrefab = "CoinPickup";
inline constexpr std::string_view kMoneyBagPrefab = "MoneyBag";
inline constexpr std::string_view kHealthRefillerPrefab = "HealthRefiller";
inline constexpr std::string_view kCoinDropSpawnerPrefab = "CoinDropSpawner";

}  // namespace content::core
