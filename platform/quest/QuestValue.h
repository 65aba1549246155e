#pragma once
// The first value a quest message carries: none, an integer or a text.
#include <string>
#include <variant>

namespace platform::quest {

using Value = std::variant<std::monostate, int, std::string>;

inline const int* AsInt(const Value& value) { return std::get_if<int>(&value); }
inline const std::string* AsText(const Value& value) { return std::get_if<std::string>(&value); }

}  // namespace platform::quest
