#pragma once
// Navigation state of one engine run: the baked Detour mesh, its query object and the DetourCrowd that
// moves the agents. Agents advance once per frame in the Animation phase (after Update) by deltaTime.
#include <array>
#include <memory>
#include <string>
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

    // With a cache file, a mesh cached there for the same geometry and settings is loaded instead of baked,
    // and a fresh bake is written there.
    bool Build(const NavMeshBuildSettings& settings, const std::string& cacheFile = {});
    void Clear();
    bool hasMesh() const;
    // Whether the last Build took its mesh from the cache file.
    bool loadedFromCache() const { return loadedFromCache_; }
    // Size of the baked mesh (0 without one).
    int polygonCount() const;
    int vertexCount() const;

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
    bool Bake(const std::string& cacheFile = {});
    void PlaceAgents();

    Engine& engine_;
    Engine::HookId hook_ = 0;
    std::unique_ptr<NavWorldImpl> impl_;
    std::array<float, NavAreas::kMaxAreas> costs_{};
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    bool loadedFromCache_ = false;
};

}  // namespace engine
