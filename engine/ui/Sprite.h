#pragma once
// A named picture: the window finds the texture by path; the UI only needs the name and the native size.
// An empty name is "no sprite".
#include <string>

#include "engine/math/Vector2.h"

namespace engine::ui {

struct Sprite {
    std::string name;
    std::string texturePath;
    Vector2 size{100.0f, 100.0f};

    bool empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine::ui
