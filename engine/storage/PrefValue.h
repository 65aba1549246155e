#pragma once
// One stored preference: the three types the preference API knows.
#include <map>
#include <string>
#include <variant>

namespace engine {

enum class PrefType { Int, Float, String };

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

inline PrefType TypeOf(const PrefValue& value) { return static_cast<PrefType>(value.index()); }
const char* ToString(PrefType type);

}  // namespace engine
