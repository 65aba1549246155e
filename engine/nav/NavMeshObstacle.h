#pragma once
// A box or capsule that carves a hole in the navigation mesh while it is active and enabled. Choice: only
// carving obstacles act on agents (through the re-baked mesh); a non-carving obstacle is ignored.
// The mesh is re-baked when a carving obstacle appears, goes, or moves more than carvingMoveThreshold.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Bounds.h"

namespace engine {

enum class NavMeshObstacleShape { Capsule, Box };

class NavMeshObstacle : public MonoBehaviour {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 2.0f;
    bool carving = false;
    float carvingMoveThreshold = 0.1f;

    // World bounds of the carved volume.
    Bounds carvedBounds() const;

    void OnEnable() override;
    void OnDisable() override;

    // --- used by NavWorld ---
    Vector3 carvedAt;
    bool carved = false;
};

}  // namespace engine
