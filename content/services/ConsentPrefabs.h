#pragma once
// Prefab names of the consent scene and of the layer's own screens (built in ConsentPrefabs.cpp).
namespace content::services {

inline constexpr const char* kConsentTermsPrefab = "ConsentTerms";
inline constexpr const char* kTrackingExplainersPrefab = "TrackingExplainers";
inline constexpr const char* kOpenAdBackdropPrefab = "OpenAdBackdrop";
inline constexpr const char* kRateDialogPrefab = "RateUsDialog";
inline constexpr const char* kDailyNotificationPrefab = "DailyNotification";

}  // namespace content::services
