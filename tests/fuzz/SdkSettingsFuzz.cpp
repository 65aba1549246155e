// sdk-settings.json in the data folder.
#include "engine/storage/JsonRecord.h"
#include "platform/sdk/SdkSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    platform::SdkSettings settings;
    engine::json::ParseRecord(fuzz::Text(data, size), settings, std::string_view(platform::SdkSettings::kFileName));
    // Whatever was read, the delays and rates are in range.
    if (!(settings.ads.loadSeconds >= 0.0 && settings.ads.loadSeconds <= 3600.0)) __builtin_trap();
    if (!(settings.ads.interstitial.fill >= 0.0 && settings.ads.interstitial.fill <= 1.0)) __builtin_trap();
    return 0;
}
