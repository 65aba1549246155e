// --script files.
#include "app/ScriptRunner.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static's initialiser runs during the first call, so it silences the log before any
    // Parse.
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    (void)app::ScriptRunner::Parse(std::string(fuzz::Text(data, size)));
    return 0;
}
