// consent-state.json in the data folder.
#include "platform/consent/ConsentInformation.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static is initialised on the first call alone, so the log is silenced once per process.
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    (void)platform::consent::ConsentSdk::ReadAnswered(fuzz::Text(data, size));
    return 0;
}
