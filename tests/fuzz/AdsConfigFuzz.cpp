// The ad placement configuration ("AdsConfig"), local or remote.
#include "services/Root.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    std::string error;
    (void)ParseRoot(fuzz::Text(data, size), &error);
    return 0;
}
