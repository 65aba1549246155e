// "WaypointPedestrian": a street pedestrian that walks a waypoint graph: tagged "Pedestrian", a figure of one
// of the pedestrian builds, a capsule that takes shots, the walking controller and graph navigation, and the
// hit relay. Also the placement of the layout's pedestrian graphs as spawners, with a crossing at each of the
// layout's crossings.
#include <map>
#include <string>
#include <vector>

#include "city/PedestrianController.h"
#include "city/PedestrianNavigation.h"
#include "city/PedestrianSpawner.h"
#include "city/PedestrianStopGoManager.h"
#include "city/PedestrianStopGoTrigger.h"
#include "city/PedestrianWaypoint.h"
#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "content/city/PolicePrefabs.h"
#include "content/city/WaypointPedestrianHit.h"
#include "core/LocalGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigurePose.h"

namespace content::city {

// The damage amount is ignored, so even a blow of zero kills.
void WaypointPedestrianHit::ApplyDamage(float /*amount*/, bool /*fire*/, const engine::Vector3& /*meleeHitPoint*/) {
    if (killed) return;
    // Set before the calls below, so that a blow arriving while they run returns at once and
    // cannot report a second kill.
    killed = true;
    if (auto* walker = GetComponent<PedestrianController>()) walker->OnDeath();
    if (LocalGameManager* manager = LocalGameManager::instance.get())
        manager->InvokeplayerVoilenceEvent(VictimType::CIVILIAN);
    // With its capsule off, the fallen figure no longer stops shots or sets off crossing triggers.
    // This happens even when there is no walker or game manager to tell.
    if (auto* body = GetComponent<engine::CapsuleCollider>()) body->SetEnabled(false);
}

namespace {

using namespace engine;

void BuildWaypointPedestrian(GameObject& root) {
    root.SetTag(kPedestrianTag);
    auto* capsule = root.AddComponent<CapsuleCollider>();
    // A height of 1.8 centred at 0.9 spans 0 to 1.8, which puts the root's origin at the feet.
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0.0f, 0.9f, 0.0f});
    // Moved by its transform: a kinematic body so the crossings' triggers see it.
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);

    // Build and shirt are drawn separately, so 3 builds and 3 colours give 9 looks. The draws
    // below use a literal 3, which has to change along with the length of either array.
    static const char* const builds[] = {"models/pedestrian_slim", "models/pedestrian_broad", "models/pedestrian_short"};
    static const Color shirts[] = {{0.9f, 0.55f, 0.2f, 1.0f}, {0.25f, 0.6f, 0.6f, 1.0f}, {0.75f, 0.25f, 0.45f, 1.0f}};
    GameObject* body = GameObject::Create("Body", &root.transform());
    FigureModel look = FigureModel::Load(builds[Random::Range(0, 3)]);
    look.torso = shirts[Random::Range(0, 3)];
    BuildFigure(*body, look);
    body->AddComponent<FigurePose>();

    root.AddComponent<Animator>("animators/waypoint_pedestrian");
    root.AddComponent<PedestrianController>();
    root.AddComponent<PedestrianNavigation>();
    root.AddComponent<WaypointPedestrianHit>();
}

const bool registered = ContentRegistry::AddPrefab({kWaypointPedestrianPrefab, BuildWaypointPedestrian});

// Two triggers across the crossing, one for each walking direction, under a phase manager.
void PlaceCrossing(const CrossingVolume& crossing, Transform& parent, int index) {
    GameObject* go = GameObject::Create("Crossing " + std::to_string(index), &parent);
    go->transform().SetPositionAndRotation(crossing.center, Quaternion::Euler(0.0f, crossing.yaw, 0.0f));
    go->AddComponent<PedestrianStopGoManager>();
    for (int side = 0; side < 2; ++side) {
        GameObject* trigger = GameObject::Create("Side" + std::to_string(side), &go->transform());
        // The offset is local, so the crossing's yaw turns both sides with it. A crossing 6 long
        // puts the triggers at -3 and 3; each is 1 deep, so the first covers -3.5 to -2.5.
        const float along = (side == 0 ? -0.5f : 0.5f) * crossing.size.z;
        trigger->transform().SetLocalPosition({0.0f, 0.9f, along});
        // The attack hint's trigger uses the same layer under the name `kIgnoreRaycastLayer`: a
        // trigger standing across the street should not catch shots.
        trigger->SetLayer(2);
        auto* box = trigger->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({crossing.size.x, 1.8f, 1.0f});
        trigger->AddComponent<PedestrianStopGoTrigger>()->direction = side;
    }
}

}  // namespace

// Works in two passes, first creating every waypoint and then linking them, because a link may
// name a waypoint that comes later in the layout or belongs to another graph. The pedestrian count
// is shared out last, when the size of each graph is known.
void PlaceWaypointPedestrians(const CityLayout& layout, Transform& parent, int pedestrians) {
    const std::optional<Prefab> pedestrian = PrefabRegistry::Find(kWaypointPedestrianPrefab);
    // The map is walked in rising graph number, which also fixes the order of `spawners`, and so
    // which graph takes the remainder below.
    std::map<int, std::vector<int>> graphs;
    for (int i = 0; i < static_cast<int>(layout.pedestrianWaypoints.size()); ++i)
        graphs[layout.pedestrianWaypoints[static_cast<std::size_t>(i)].graph].push_back(i);
    // Indexed as in the layout, not by graph. Each layout index lands in exactly one graph, so
    // every slot is filled before the second pass dereferences it.
    std::vector<::PedestrianWaypoint*> points(layout.pedestrianWaypoints.size(), nullptr);
    std::vector<PedestrianSpawner*> spawners;
    for (const auto& entry : graphs) {
        GameObject* graph = GameObject::Create("PedestrianGraph " + std::to_string(entry.first), &parent);
        auto* spawner = graph->AddComponent<PedestrianSpawner>();
        // If the prefab is not registered, the graph and its waypoints are still built, but the
        // spawner gets no template.
        if (pedestrian) spawner->pedestrianTemplates = {*pedestrian};
        spawner->pedParent = &parent;
        spawners.push_back(spawner);
        for (int node : entry.second) {
            const auto& w = layout.pedestrianWaypoints[static_cast<std::size_t>(node)];
            GameObject* go = GameObject::Create("Waypoint " + std::to_string(node), &graph->transform());
            go->transform().SetPositionAndRotation(w.position, Quaternion::Euler(0.0f, w.yaw, 0.0f));
            auto* point = go->AddComponent<::PedestrianWaypoint>();
            point->width = w.width;
            points[static_cast<std::size_t>(node)] = point;
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& w = layout.pedestrianWaypoints[i];
        // An index outside the layout, such as -1, becomes null: as a next or previous link it
        // means there is none, and as a branch it is dropped.
        auto at = [&points](int n) -> ::PedestrianWaypoint* {
            return n >= 0 && n < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(n)] : nullptr;
        };
        points[i]->nextWaypoint = at(w.next);
        points[i]->previousWaypoint = at(w.previous);
        for (int b : w.branches)
            if (::PedestrianWaypoint* branch = at(b)) points[i]->branches.emplace_back(branch);
    }
    // The pedestrians spread over the graphs by their size.
    const int total = static_cast<int>(points.size());
    int left = pedestrians;
    for (std::size_t g = 0; g < spawners.size() && total > 0; ++g) {
        // At this point the spawner's only children are its waypoints. Anything else parented to
        // it earlier would be counted as a node and skew the shares.
        const int nodes = spawners[g]->transform().childCount();
        // Shares are rounded up and capped by what is left, and the last graph takes the rest, so
        // the shares add up to the requested count. For 10 pedestrians on three graphs of 4 nodes,
        // the first two get (40 + 11) / 12 = 4 each and the last gets 2.
        const int share = g + 1 == spawners.size() ? left : std::min(left, (pedestrians * nodes + total - 1) / total);
        spawners[g]->pedestriansToSpawn = share;
        left -= share;
    }
    for (std::size_t i = 0; i < layout.crossings.size(); ++i)
        PlaceCrossing(layout.crossings[i], parent, static_cast<int>(i));
}

}  // namespace content::city
