// The remote configuration answer (remote-config.json) and the fetch cache kept across runs.
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    namespace fb = platform::firebase;
    const auto text = fuzz::Text(data, size);
    // The same text is read once per section name; a section without values is skipped, and the
    // other one and the fetch cache still get their turn.
    for (const char* section : {"firebase", "secondService"})
        if (auto values = fb::ParseRemoteSection(text, section))
            for (const auto& [key, value] : *values) {
                // Each value goes through all three conversions whatever it holds, so they also
                // meet values of the wrong kind.
                const fb::ConfigValue config{value, fb::ValueSource::RemoteValue};
                (void)config.LongValue();
                (void)config.DoubleValue();
                (void)config.BooleanValue();
            }
    (void)fb::ParseFetchCache(text, 12 * 3600.0, 1.8e9);
    return 0;
}
