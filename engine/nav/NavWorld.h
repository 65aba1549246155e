#pragma once
// Navigation state of one engine run: the baked Detour mesh, its query object and the DetourCrowd that
// moves the agents. Agents advance once per frame in the Animation phase (after Update) by deltaTime.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshTypes.h"
#include "engine/physics/DebugLines.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
struct NavWorldImpl;

class NavWorld : public EngineService {
public:
    explicit NavWorld(Engine& engine);
    ~NavWorld() override;

    static NavWorld& Get();
    static NavWorld* Find();

    bool Build(const NavMeshBuildSettings& settings);
    void Clear();
    bool hasMesh() const;

    bool SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(const Vector3& a, const Vector3& b, int areaMask, NavMeshPath& path) const;
    bool Raycast(const Vector3& a, const Vector3& b, NavMeshHit& hit, int areaMask) const;
    DebugLineList DebugLines() const;

    float areaCost(int area) const;
    void SetAreaCost(int area, float cost);

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    // Advances the agents by dt (the Animation hook calls it with Time::deltaTime()).
    void Update(float dt);

    NavWorldImpl& impl() const { return *impl_; }

private:
    bool Bake();
    void PlaceAgents();

    Engine& engine_;
    Engine::HookId hook_ = 0;
    std::unique_ptr<NavWorldImpl> impl_;
    std::array<float, NavAreas::kMaxAreas> costs_{};
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
};

}  // namespace engine
