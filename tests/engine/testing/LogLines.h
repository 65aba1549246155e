#pragma once
// How many captured log lines hold a fragment: the tests' check that a fault was logged, and how often.
#include <string>

#include "engine/core/Log.h"

namespace engine::testing {

inline int Logged(const std::string& fragment) {
    int n = 0;
    for (const auto& line : engine::Debug::Captured())
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine::testing
