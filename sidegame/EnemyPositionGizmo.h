#pragma once
// A level designer's marker: the enemy spot it stands on is drawn as a sphere of radius 1, coloured by its
// parent's number (1 to 8). The game has no editor view, so nothing shows in play; `GizmoColor` is what the
// marker would draw with (white for a parent that is not a number from 1 to 8).
#include <array>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

class EnemyPositionGizmo : public engine::MonoBehaviour {
public:
    static constexpr float kRadius = 1.0f;

    std::array<engine::Color, 8> colorArray{
        engine::Color(1, 0, 0, 1),       engine::Color(0, 0, 1, 1), engine::Color(0, 0, 0, 1),
        engine::Color(0.5f, 0.5f, 0.5f, 1), engine::Color(0, 1, 0, 1), engine::Color(1, 1, 1, 1),
        engine::Color(0, 1, 1, 1),       engine::Color(1, 0, 1, 1)};

    engine::Color GizmoColor() const;
};
