// Any text through the shared JSON entry point; whatever it accepts can be copied, compared and printed.
#include "engine/storage/JsonDocument.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    for (const bool comments : {true, false}) {
        const auto parsed = engine::json::ParseDocument(fuzz::Text(data, size), comments);
        if (!parsed.ok()) continue;
        const nlohmann::json copy = parsed.document;
        if (!(copy == parsed.document)) __builtin_trap();
        (void)engine::json::DumpSafe(copy, 2);
    }
    return 0;
}
