#pragma once
// Shared by the fuzz targets: the input as text, and a log that still builds every line but prints none
// (printing each rejected input would slow a run a hundredfold).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline bool QuietLog() {
    engine::Debug::echoToStderr = false;
    return true;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
