// The command line, one argument per input line.
#include <vector>

#include "app/Options.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    std::vector<std::string> args;
    std::string current;
    for (const char c : fuzz::Text(data, size)) {
        if (c == '\n') {
            args.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is emptied before the next
            // argument.
            current.clear();
        } else {
            current += c;
        }
    }
    // The last argument has no newline to close it; an empty input thus gives one empty argument.
    args.push_back(std::move(current));
    (void)app::ParseOptions(args);
    return 0;
}
