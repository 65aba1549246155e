#pragma once
// A parameterised case's name from free text ("0 to -4.5" -> "0_to_m4_5"): gtest names take letters, digits and
// '_' only.
#include <cctype>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

namespace engine::testing {

inline std::string CaseName(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += c;
        else if (c == '-')
            out += 'm';
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "empty" : out;
}

// Index first, so cases that read alike stay distinct.
template <class... Parts>
std::string IndexedCaseName(std::size_t index, const Parts&... parts) {
    std::ostringstream text;
    text << index;
    ((text << ' ' << parts), ...);
    return CaseName(text.str());
}

}  // namespace engine::testing
