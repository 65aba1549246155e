// The tuning record.
#include "core/JsonGameData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    // An empty result is a refused input; only a parsed record goes on to be written back.
    if (const auto record = JsonGameData::FromJson(fuzz::Text(data, size))) (void)record->ToJson();
    return 0;
}
