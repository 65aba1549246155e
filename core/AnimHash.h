#pragma once
// Hash of an animation parameter name, as the animator derives it: 32-bit FNV-1a over the name's bytes, read as
// a signed int.
#include <cstdint>
#include <string_view>

constexpr int AnimHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}
