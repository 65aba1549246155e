/*
 * Picks the marker's colour from its parent's name, read as a one-based index into colorArray.
 */
#include "sidegame/EnemyPositionGizmo.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

engine::Color EnemyPositionGizmo::GizmoColor() const {
    const engine::Transform* parent = transform().parent();
    if (!parent) return engine::Color(1, 1, 1, 1);
    const std::string& name = parent->gameObject().name();
    int n = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name must be the number: "3" gives the array's entry 2, while "3a", "0" and "9"
    // give white.
    if (error != std::errc{} || end != name.data() + name.size() || n < 1 || n > static_cast<int>(colorArray.size()))
        return engine::Color(1, 1, 1, 1);
    return colorArray[static_cast<std::size_t>(n - 1)];
}
