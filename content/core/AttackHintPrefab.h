#pragma once
// The attack-button hint's trigger, for the city to place near its start and wire to its hero and HUD.
#include <string_view>

namespace content::core {

inline constexpr std::string_view kAttackHintPrefab = "AttackHint";

}  // namespace content::core
