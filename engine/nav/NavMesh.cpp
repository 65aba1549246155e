/*
 * Static front for navigation queries: calls go straight on to the object NavWorld::Get returns,
 * with their arguments unchanged, and the bool results and filled-in hit or path come back as that
 * object left them. No state is kept here, so a new rule for baking, querying or area costs
 * belongs in NavWorld. Area names are the exception, looked up in NavAreas without a world.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavWorld.h"

namespace engine {

bool NavMesh::Build(const NavMeshBuildSettings& settings, const std::string& cacheFile) {
    return NavWorld::Get().Build(settings, cacheFile);
}
void NavMesh::Clear() { NavWorld::Get().Clear(); }
bool NavMesh::hasMesh() { return NavWorld::Get().hasMesh(); }

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    return NavWorld::Get().SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}
bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    return NavWorld::Get().CalculatePath(source, target, areaMask, path);
}
bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    return NavWorld::Get().Raycast(source, target, hit, areaMask);
}

int NavMesh::GetAreaFromName(std::string_view name) { return NavAreas::IndexOf(name); }
void NavMesh::SetAreaCost(int area, float cost) { NavWorld::Get().SetAreaCost(area, cost); }
float NavMesh::GetAreaCost(int area) { return NavWorld::Get().areaCost(area); }

DebugLineList NavMesh::DebugLines() { return NavWorld::Get().DebugLines(); }

}  // namespace engine
