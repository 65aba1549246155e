#pragma once
// Prefab names of the city's ad pacing (built in AdPacingPrefabs.cpp). Which of them run is designer data:
// `assets/settings/ad_pacing.json` ({"adTimer", "interstitialCycler", "openWorldAd": bool,
// "openWorldAdTimeString": text}); a pacer switched off is placed inactive. A missing or malformed file is
// logged and places all three inactive.
namespace content::services {

inline constexpr const char* kAdTimerPrefab = "AdTimer";
inline constexpr const char* kAdCyclerPrefab = "AdCycler";
inline constexpr const char* kOpenWorldAdPrefab = "OpenWorldAdOffer";

}  // namespace content::services
