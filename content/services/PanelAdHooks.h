#pragma once
// The ad hooks on panels of other subsystems' prefabs: the scene files call these after placing the panels.
#include "engine/core/GameObject.h"

namespace content::services {

inline constexpr const char* kNativeAdCardPrefab = "NativeAdCard";

// The menu's quit panel: the medium rectangle while it is open, and a native ad card; the play, mode and level
// buttons ask for their panel's interstitial.
void HookMenuPanels(engine::GameObject& menuCanvas);
// The city's pause panel on the HUD: the medium rectangle while it is open, and a native ad card; the pause
// menu's home, the level-complete continue and the fail panel's retry ask for their panel's interstitial.
void HookPausePanel(engine::GameObject& hud);

}  // namespace content::services
