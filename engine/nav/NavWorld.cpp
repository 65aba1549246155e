/*
 * Owns the baked mesh, answers point, path and ray queries on it, and drives the agents through a
 * DetourCrowd. Build collects the geometry and bakes or loads a mesh; the frame hook then calls
 * Update, which re-bakes if the carved obstacles changed, feeds the agents' settings and targets
 * to the crowd, steps it and writes the results to the transforms. The query and the crowd point
 * into the mesh, so they are dropped before it is replaced. An agent's crowdIndex is valid for the
 * current crowd and is -1 outside it, which is how PlaceAgents finds the agents still to be added.
 */
#include "engine/nav/NavWorld.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavInternal.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"

namespace engine {
namespace {

// Caps both the polygons of a path and its corners; a longer path is cut here and reported as
// partial.
constexpr int kMaxPathPolys = 512;
constexpr float kArrivalEpsilon = 0.05f;
// Largest agent radius the crowd is set up for; DetourCrowd sizes its proximity grid from it.
constexpr float kMaxAgentRadius = 2.0f;

// Rebuilt for each placed agent on every Update, so changes to the agent's public fields take
// effect on the next frame.
dtCrowdAgentParams ParamsOf(const NavMeshAgent& a, int filterSlot) {
    dtCrowdAgentParams p{};
    p.radius = std::max(a.radius, 0.01f);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.01f);
    // A stopped agent keeps its path and slows to a halt.
    float speed = std::max(a.speed, 1e-4f);
    // Braking caps the speed at sqrt(2 * acceleration * distance left), the speed from which it
    // can still stop in time: acceleration 8 with 1 unit left gives 4. The floor of 0.1 keeps the
    // agent creeping forward instead of stalling just short of the goal.
    if (a.autoBraking && a.hasDestination && !a.arrived) {
        const float left = std::max(0.0f, a.remainingDistance() - a.stoppingDistance);
        speed = std::min(speed, std::max(0.1f, std::sqrt(2.0f * p.maxAcceleration * left)));
    }
    p.maxSpeed = a.isStopped ? 1e-4f : speed;
    // Both ranges grow with the agent: radius 0.5 looks 6 units around for neighbours and 15 ahead
    // for path shortcuts.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (a.avoidance) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.separationWeight = 2.0f;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = static_cast<unsigned char>(filterSlot);
    return p;
}

// Nearest point of the mesh inside the search box. Detour answers polygons whose bounds touch the box,
// which for a long polygon can be a point well outside it.
dtPolyRef Nearest(const dtNavMeshQuery& q, const Vector3& p, const float* ext, const dtQueryFilter* filter,
                  Vector3& nearest) {
    // A return of 0 can still leave a rejected point in `nearest`, so callers test the reference
    // before using the point.
    dtPolyRef ref = 0;
    q.findNearestPoly(toDt(p), ext, filter, &ref, &nearest.x);
    if (!ref) return 0;
    const Vector3 d = nearest - p;
    if (std::fabs(d.x) > ext[0] || std::fabs(d.y) > ext[1] || std::fabs(d.z) > ext[2]) return 0;
    return ref;
}

}  // namespace

// The low 16 bits of the mask become Detour's include flags, and a polygon passes if it shares a
// bit with them. A mask of -1 becomes 0xffff and admits any polygon that has a flag set.
dtQueryFilter NavWorldImpl::MakeFilter(int areaMask, const float* costs) const {
    dtQueryFilter f;
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    f.setExcludeFlags(0);
    for (int i = 0; i < NavAreas::kMaxAreas; ++i) f.setAreaCost(i, costs[i]);
    return f;
}

// Agents with the same mask share one crowd filter. An unknown mask gets the next free slot, since
// the index of end() equals the position push_back fills.
int NavWorldImpl::FilterSlot(int areaMask, const float* costs) {
    auto it = std::find(filterMasks.begin(), filterMasks.end(), areaMask);
    int slot = static_cast<int>(it - filterMasks.begin());
    if (it == filterMasks.end()) {
        if (filterMasks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
            Debug::LogWarning("[nav] more than 16 different agent area masks; extra agents walk every area");
            // Slot 0 holds the mask -1, put there by Bake.
            return 0;
        }
        filterMasks.push_back(areaMask);
    }
    // The filter is rewritten on each call, so a slot taken in a new crowd is filled before an
    // agent uses it.
    if (crowd) *crowd->getEditableFilter(slot) = MakeFilter(areaMask, costs);
    return slot;
}

NavWorld::NavWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<NavWorldImpl>()) {
    for (int i = 0; i < NavAreas::kMaxAreas; ++i) costs_[static_cast<std::size_t>(i)] = NavAreas::DefaultCost(i);
    hook_ = engine_.AddHook(FramePhase::Animation, [this] { Update(Time::deltaTime()); });
}

// The hook captures `this`, so it has to go first. Agents may outlive this object, and -1 tells
// them their crowd slot is gone.
NavWorld::~NavWorld() {
    engine_.RemoveHook(hook_);
    for (NavMeshAgent* a : agents_) a->crowdIndex = -1;
}

NavWorld& NavWorld::Get() { return Engine::Current().Service<NavWorld>(); }
NavWorld* NavWorld::Find() { return Engine::Exists() ? Engine::Current().FindService<NavWorld>() : nullptr; }

bool NavWorld::hasMesh() const { return impl_->mesh != nullptr; }

// Reads tile 0 alone, as the bake yields a single block of tile data.
int NavWorld::polygonCount() const {
    const dtNavMesh* mesh = impl_->mesh.get();
    const dtMeshTile* tile = mesh ? mesh->getTile(0) : nullptr;
    return tile && tile->header ? tile->header->polyCount : 0;
}

int NavWorld::vertexCount() const {
    const dtNavMesh* mesh = impl_->mesh.get();
    const dtMeshTile* tile = mesh ? mesh->getTile(0) : nullptr;
    return tile && tile->header ? tile->header->vertCount : 0;
}

// The geometry is collected here and kept. Re-bakes started by Update reuse it, so a static
// collider that is added or moved shows up in the mesh after the next Build.
bool NavWorld::Build(const NavMeshBuildSettings& settings, const std::string& cacheFile) {
    impl_->settings = settings;
    impl_->geometry = CollectNavGeometry();
    return Bake(cacheFile);
}

// The crowd and query hold raw pointers to the mesh and go before it. Agents and obstacles stay
// registered, so a later Build picks them up again.
void NavWorld::Clear() {
    impl_->crowd.reset();
    impl_->query.reset();
    impl_->mesh.reset();
    impl_->geometry = {};
    for (NavMeshAgent* a : agents_) a->crowdIndex = -1;
}

bool NavWorld::Bake(const std::string& cacheFile) {
    std::vector<Bounds> carved;
    // `carved` and `carvedAt` record what this mesh was cut with; Update compares them with the
    // live obstacles to decide on a re-bake.
    for (NavMeshObstacle* o : obstacles_) {
        o->carved = false;
        if (!o->carving || !o->isActiveAndEnabled()) continue;
        carved.push_back(o->carvedBounds());
        o->carved = true;
        o->carvedAt = o->transform().position();
    }
    impl_->carveDirty = false;
    // Agents re-enter the new crowd where they stand, and resume their destinations.
    for (NavMeshAgent* a : agents_) {
        a->crowdIndex = -1;
        // Crowd targets die with the old crowd, so agents still on their way ask again. Those that
        // have arrived keep standing.
        a->wantsTarget = a->hasDestination && !a->arrived;
    }
    // Both point into the old mesh, which is freed when the new one is assigned below.
    impl_->crowd.reset();
    impl_->query.reset();
    loadedFromCache_ = false;
    std::vector<std::uint8_t> tile;
    std::uint64_t key = 0;
    if (!cacheFile.empty()) {
        // The key covers the carved boxes, so it can be computed only after the obstacles were
        // gathered.
        key = NavMeshCache::Key(impl_->geometry, carved, impl_->settings);
        if (auto cached = NavMeshCache::Read(cacheFile, key)) {
            tile = std::move(*cached);
            loadedFromCache_ = true;
        }
    }
    // Reached on a cache miss and on re-bakes from Update, which pass no file and so neither read
    // nor write the cache.
    if (tile.empty()) {
        tile = BakeNavMeshData(impl_->geometry, carved, impl_->settings);
        if (!tile.empty() && !cacheFile.empty()) NavMeshCache::Write(cacheFile, key, tile);
    }
    impl_->mesh = LoadNavMesh(tile);
    // Without a mesh, Update returns at once and queries report failure until another Build
    // succeeds.
    if (!impl_->mesh) return false;
    impl_->query.reset(dtAllocNavMeshQuery());
    impl_->crowd.reset(dtAllocCrowd());
    if (!impl_->query || dtStatusFailed(impl_->query->init(impl_->mesh.get(), 4096)) || !impl_->crowd ||
        !impl_->crowd->init(kCrowdMaxAgents, kMaxAgentRadius, impl_->mesh.get())) {
        Debug::LogError("[nav] could not set up queries on the baked mesh");
        Clear();
        return false;
    }
    // A new crowd starts with fresh filters, so the mask list starts over too. Slot 0 must admit
    // all areas before PlaceAgents runs, because FilterSlot falls back to it.
    impl_->filterMasks = {-1};
    *impl_->crowd->getEditableFilter(0) = impl_->MakeFilter(-1, costs_.data());
    PlaceAgents();
    return true;
}

float NavWorld::areaCost(int area) const {
    return area >= 0 && area < NavAreas::kMaxAreas ? costs_[static_cast<std::size_t>(area)] : 1.0f;
}

void NavWorld::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= NavAreas::kMaxAreas) {
        Debug::LogError("[nav] area index " + std::to_string(area) + " is out of range");
        return;
    }
    // Detour's path search estimates the remaining cost from plain distance, so a cost below 1
    // could make it miss the cheapest path.
    costs_[static_cast<std::size_t>(area)] = std::max(cost, 1.0f);
    // The crowd keeps its own filters and needs the new cost pushed into them; the queries build a
    // filter per call and pick it up by themselves.
    if (impl_->crowd)
        for (std::size_t i = 0; i < impl_->filterMasks.size(); ++i)
            *impl_->crowd->getEditableFilter(static_cast<int>(i)) = impl_->MakeFilter(impl_->filterMasks[i], costs_.data());
}

// --- queries ------------------------------------------------------------------------------------------

bool NavWorld::SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = NavMeshHit();
    // Written as a negated comparison so that a NaN distance is refused as well.
    if (!impl_->query || !(maxDistance > 0.0f)) return false;
    const dtQueryFilter filter = impl_->MakeFilter(areaMask, costs_.data());
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    Vector3 nearest;
    const dtPolyRef ref = Nearest(*impl_->query, p, ext, &filter, nearest);
    if (!ref) return false;
    const float distance = Vector3::Distance(p, nearest);
    // The search box reaches further at its corners than maxDistance: with 1, a point offset by
    // (1, 0, 1) lies in the box but is 1.41 away and is refused here.
    if (distance > maxDistance) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // This lookup skips validating the reference, which came from a query on this same mesh just
    // above.
    impl_->mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    hit.position = nearest;
    hit.distance = distance;
    hit.normal = Vector3::up;
    // One bit per area index: area 3 gives mask 8.
    hit.mask = 1 << poly->getArea();
    hit.hit = true;
    return true;
}

bool NavWorld::CalculatePath(const Vector3& a, const Vector3& b, int areaMask, NavMeshPath& path) const {
    path.corners_.clear();
    path.status_ = NavMeshPathStatus::PathInvalid;
    if (!impl_->query) return false;
    const dtQueryFilter filter = impl_->MakeFilter(areaMask, costs_.data());
    Vector3 start, end;
    const dtPolyRef startRef = Nearest(*impl_->query, a, kPathExtents, &filter, start);
    const dtPolyRef endRef = Nearest(*impl_->query, b, kPathExtents, &filter, end);
    // Either end being too far from the mesh, or on an area outside the mask, makes the path
    // invalid and leaves no corners.
    if (!startRef || !endRef) return false;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    const dtStatus status =
        impl_->query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // The path is partial when the search ran out of nodes, the goal is unreachable or the polygon
    // buffer was filled; in these cases the last polygon may not be the goal's.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[static_cast<std::size_t>(count - 1)] != endRef;
    // The end is moved onto the last polygon reached, so the corners stop at the nearest point
    // there instead of heading for the unreachable goal.
    if (partial) impl_->query->closestPointOnPoly(polys[static_cast<std::size_t>(count - 1)], &end.x, &end.x, nullptr);
    std::vector<float> straight(static_cast<std::size_t>(kMaxPathPolys) * 3);
    int corners = 0;
    impl_->query->findStraightPath(&start.x, &end.x, polys.data(), count, straight.data(), nullptr, nullptr, &corners,
                                   kMaxPathPolys);
    for (int i = 0; i < corners; ++i) path.corners_.push_back(fromDt(&straight[static_cast<std::size_t>(i) * 3]));
    path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// Returns true when the way is blocked, not when it is clear.
bool NavWorld::Raycast(const Vector3& a, const Vector3& b, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit();
    if (!impl_->query) return false;
    const dtQueryFilter filter = impl_->MakeFilter(areaMask, costs_.data());
    Vector3 start;
    const dtPolyRef startRef = Nearest(*impl_->query, a, kPathExtents, &filter, start);
    // A start off the mesh counts as blocked on the spot, with distance 0.
    if (!startRef) {
        hit.position = a;
        hit.hit = true;
        return true;
    }
    float t = 0.0f;
    Vector3 normal;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    impl_->query->raycast(startRef, &start.x, toDt(b), &filter, &t, &normal.x, polys.data(), &count, kMaxPathPolys);
    // Detour leaves t at FLT_MAX when the ray reaches its end, so any value below 1 means an edge
    // stopped it.
    const bool blocked = t < 1.0f;
    // The ray runs in the horizontal plane, so the end takes the start's height: from x = 0 to x =
    // 10 with t = 0.25 the hit is at x = 2.5.
    const Vector3 end(b.x, start.y, b.z);
    hit.position = blocked ? Vector3::LerpUnclamped(start, end, t) : b;
    hit.distance = Vector3::Distance(start, hit.position);
    hit.normal = normal;
    hit.hit = blocked;
    // The last polygon visited is the one the ray ended in, and its area gives the mask.
    if (count > 0) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        impl_->mesh->getTileAndPolyByRefUnsafe(polys[static_cast<std::size_t>(count - 1)], &tile, &poly);
        hit.mask = 1 << poly->getArea();
    }
    return blocked;
}

DebugLineList NavWorld::DebugLines() const {
    DebugLineList out;
    const dtNavMesh* mesh = impl_->mesh.get();
    if (!mesh) return out;
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh->getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Such a link is a pair of end points, not an outline.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* a = &tile->verts[poly.verts[v] * 3];
                // The modulo closes the outline: in a quad, vertex 3 joins vertex 0. An edge
                // shared by two polygons is drawn twice.
                const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                out.push_back({fromDt(a), fromDt(b), Color(0.0f, 0.75f, 1.0f)});
            }
        }
    }
    return out;
}

// --- agents -------------------------------------------------------------------------------------------

void NavWorld::AddAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
    // Without a crowd this does nothing, and the next successful Bake places the agent.
    PlaceAgents();
}

void NavWorld::RemoveAgent(NavMeshAgent& agent) {
    // The crowd slot has to be freed while the index is still known.
    if (impl_->crowd && agent.crowdIndex >= 0) impl_->crowd->removeAgent(agent.crowdIndex);
    agent.crowdIndex = -1;
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

void NavWorld::AddObstacle(NavMeshObstacle& obstacle) {
    obstacles_.push_back(&obstacle);
    // Just marks the mesh as stale; the bake waits for Update, so several obstacles enabled in one
    // frame cost one bake.
    if (obstacle.carving) impl_->carveDirty = true;
}

void NavWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
    obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), &obstacle), obstacles_.end());
    // Tests `carved`, not `carving`: what matters is whether the current mesh has this hole. Once
    // the obstacle is off the list, Update's loop can't notice that it went.
    if (obstacle.carved) impl_->carveDirty = true;
    obstacle.carved = false;
}

void NavWorld::PlaceAgents() {
    dtCrowd* crowd = impl_->crowd.get();
    if (!crowd) return;
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex >= 0 || !a->isActiveAndEnabled()) continue;
        const Vector3 p = a->transform().position();
        const int slot = impl_->FilterSlot(a->areaMask, costs_.data());
        const dtQueryFilter* filter = crowd->getFilter(slot);
        Vector3 nearest;
        // An agent too far from the mesh keeps -1 and is tried again on the next Update.
        if (!Nearest(*impl_->query, p, kPathExtents, filter, nearest)) continue;
        dtCrowdAgentParams params = ParamsOf(*a, slot);
        a->crowdIndex = crowd->addAgent(&nearest.x, &params);
        if (a->crowdIndex < 0) {
            Debug::LogWarning("[nav] the crowd is full; agent '" + a->name() + "' stays put");
            continue;
        }
        if (a->updatePosition) a->transform().SetPosition(nearest);
        // Taken after the move above, so that Update does not mistake it for a move by other code.
        a->writtenVersion = a->transform().changeVersion();
    }
}

void NavWorld::Update(float dt) {
    if (!impl_->mesh) return;
    bool rebake = impl_->carveDirty;
    for (NavMeshObstacle* o : obstacles_) {
        const bool wants = o->carving && o->isActiveAndEnabled();
        // Catches `carving` being switched on or off as well as the obstacle's active state
        // changing.
        if (wants != o->carved) rebake = true;
        else if (wants && Vector3::Distance(o->transform().position(), o->carvedAt) > o->carvingMoveThreshold)
            rebake = true;
    }
    if (rebake) Bake();
    // Fetched after the re-bake, which replaces the crowd; it is null if that bake failed.
    dtCrowd* crowd = impl_->crowd.get();
    if (!crowd) return;
    PlaceAgents();
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex < 0) continue;
        // Code that moved the transform moved the agent.
        if (a->updatePosition && a->transform().changeVersion() != a->writtenVersion) {
            a->Warp(a->transform().position());
            // Read again after Warp, because the crowd calls below need a valid index.
            if (a->crowdIndex < 0) continue;
        }
        const int slot = impl_->FilterSlot(a->areaMask, costs_.data());
        const dtCrowdAgentParams params = ParamsOf(*a, slot);
        crowd->updateAgentParameters(a->crowdIndex, &params);
        if (a->wantsTarget) {
            // Cleared before the lookup, so a destination away from the mesh is tried once and not
            // on each frame.
            a->wantsTarget = false;
            Vector3 target;
            if (const dtPolyRef ref = Nearest(*impl_->query, a->destination(), kPathExtents, crowd->getFilter(slot), target))
                crowd->requestMoveTarget(a->crowdIndex, ref, &target.x);
        }
    }
    // Settings and targets have to be in place before this step; positions and velocities are read
    // back after it.
    crowd->update(dt, nullptr);
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex < 0) continue;
        const dtCrowdAgent* ag = crowd->getAgent(a->crowdIndex);
        // With a stopping distance of 0 the agent still arrives within 0.05, as it may not land
        // exactly on the target. Dropping the target halts it, and `arrived` keeps a later re-bake
        // from requesting it again.
        if (a->hasDestination && !a->arrived && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
            a->remainingDistance() <= std::max(a->stoppingDistance, kArrivalEpsilon)) {
            crowd->resetMoveTarget(a->crowdIndex);
            a->arrived = true;
        }
        Transform& t = a->transform();
        if (a->updatePosition) t.SetPosition(fromDt(ag->npos));
        // Without its vertical part the heading keeps the agent upright on slopes. Below a speed
        // of 0.1 (0.01 squared) the direction is too unsteady to follow.
        const Vector3 flat(ag->vel[0], 0.0f, ag->vel[2]);
        if (a->updateRotation && flat.sqrMagnitude() > 0.01f)
            t.SetRotation(Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(flat), a->angularSpeed * dt));
        // Recorded after both writes, so the next Update sees a different version only if
        // something else moved the transform.
        a->writtenVersion = t.changeVersion();
    }
}

}  // namespace engine
