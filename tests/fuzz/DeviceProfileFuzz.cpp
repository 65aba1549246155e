// The --device profile file.
#include "engine/device/DeviceProfile.h"
#include "engine/storage/JsonDocument.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    engine::DeviceProfile profile;
    // The profile is written out whether or not the text was accepted, so whatever state Parse
    // leaves must survive ToJson.
    engine::DeviceProfile::Parse(fuzz::Text(data, size), profile);
    (void)engine::json::DumpSafe(profile.ToJson());
    return 0;
}
