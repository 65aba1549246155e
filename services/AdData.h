#pragma once
// One buffered ad event: a show request (with its network name) or a paid report (with the AdMob value or
// the MAX info, never both).
#include <optional>
#include <string>

#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "services/FirebaseManager.h"
#include "services/ZorvantaPlaceholders.h"

struct AdData {
    FirebaseManager::AdStatus AdStatus;
    FirebaseManager::AdFormats AdFormat;
    ZorvantaPlaceholders PlaceholderName;
    std::string SubPlaceholder;
    std::string network;
    std::optional<platform::admob::AdValue> AdmobData;
    std::optional<platform::max::AdInfo> MaxAdData;

    AdData(FirebaseManager::AdStatus status, FirebaseManager::AdFormats format, ZorvantaPlaceholders placement,
           std::string sub, std::optional<platform::admob::AdValue> admob, std::optional<platform::max::AdInfo> max)
        : AdStatus(status), AdFormat(format), PlaceholderName(placement), SubPlaceholder(std::move(sub)),
          network(admob ? "Admob" : "Max"), AdmobData(std::move(admob)), MaxAdData(std::move(max)) {}
    AdData(FirebaseManager::AdStatus status, FirebaseManager::AdFormats format, ZorvantaPlaceholders placement,
           std::string sub, std::string networkName)
        : AdStatus(status), AdFormat(format), PlaceholderName(placement), SubPlaceholder(std::move(sub)),
          network(std::move(networkName)) {}
};
