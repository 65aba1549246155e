#pragma once
// An agent that walks the navigation mesh, steered by DetourCrowd (paths, corners, avoidance of other
// agents). A MonoBehaviour: it joins the crowd while active and enabled, at the nearest point of the mesh.
//
// Choices:
// - With autoBraking the speed is held to sqrt(2 * acceleration * distance left before the stopping
//   distance), at least 0.1 m/s.
// - Arriving within stoppingDistance of the destination stops the agent (it slows down by its acceleration);
//   hasPath stays true until ResetPath or a new destination, and remainingDistance then answers the straight
//   distance to the destination.
// - remainingDistance is measured along the corners the crowd keeps (up to four) and straight on from the
//   last one; it is Infinity while the path is pending.
// - Moving the transform by code while updatePosition is on warps the agent there.
// - isStopped keeps the path and lets the agent slow to a halt.
// - The agent's position is the point on the mesh under its feet (no base offset).
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/nav/NavMeshTypes.h"

namespace engine {

class NavMeshAgent : public MonoBehaviour {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool updatePosition = true;
    bool updateRotation = true;
    bool isStopped = false;
    int areaMask = -1;
    bool avoidance = true;
    // Slow down ahead of the stopping distance so the agent halts there instead of overshooting.
    bool autoBraking = true;

    // False (with a log line) when the agent is not on a navigation mesh.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    void ResetPath();
    bool Warp(const Vector3& position);

    bool hasPath() const;
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    float remainingDistance() const;
    Vector3 velocity() const;
    Vector3 nextPosition() const;
    bool isOnNavMesh() const;
    // The current path as points: the agent's position, then the corners the crowd keeps. Empty without a path.
    std::vector<Vector3> pathCorners() const;

    void OnEnable() override;
    void OnDisable() override;

    // --- used by NavWorld ---
    int crowdIndex = -1;
    bool wantsTarget = false;  // a destination waits for the crowd
    bool arrived = false;
    bool hasDestination = false;
    std::uint64_t writtenVersion = ~0ull;

private:
    Vector3 destination_;
};

}  // namespace engine
