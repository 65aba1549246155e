#pragma once
// Engine key codes by the names scripts use ("Space", "W", "LeftArrow", "Alpha1", "Mouse0"): the enum's own.
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace app {

std::optional<engine::KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace app
