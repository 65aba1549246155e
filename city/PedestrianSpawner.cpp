/*
 * Start checks that there are waypoints and templates, then runs Spawn as a coroutine that makes
 * one attempt per frame. PickWaypoint serves both Spawn and ResetPedestrain, so new and recycled
 * pedestrians are placed by the same rule.
 */
#include "city/PedestrianSpawner.h"

#include <algorithm>

#include "city/PedestrianNavigation.h"
#include "city/PedestrianWaypoint.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

int PedestrianSpawner::StartIndex(int childCount) {
    // The upper bound is exclusive, so 5 children give 0 to 3. The max keeps the range from being
    // empty: a single child gives Range(0, 1), which is 0.
    return Random::Range(0, std::max(1, childCount - 1));
}

void PedestrianSpawner::Start() {
    // Spawn indexes the templates with no check of its own, so an empty list must be stopped here.
    if (transform().childCount() == 0 || pedestrianTemplates.empty()) {
        if (pedestriansToSpawn > 0)
            Debug::LogWarning("[city] pedestrian spawner \"" + gameObject().name() +
                              "\" has no waypoints or no templates: it spawns nothing");
        return;
    }
    StartCoroutine(Spawn());
}

PedestrianWaypoint* PedestrianSpawner::PickWaypoint() {
    const int count = transform().childCount();
    if (count == 0) return nullptr;
    // A child without a waypoint component yields null, which both callers handle.
    return transform().GetChild(StartIndex(count))->gameObject().GetComponent<PedestrianWaypoint>();
}

Coroutine PedestrianSpawner::Spawn() {
    for (int i = 0; i < pedestriansToSpawn; ++i) {
        const Prefab& prefab =
            pedestrianTemplates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pedestrianTemplates.size())))];
        PedestrianWaypoint* waypoint = PickWaypoint();
        // A failed attempt still uses up its turn, so fewer pedestrians than requested may appear.
        if (prefab && waypoint) {
            GameObject* pedestrian = Instantiate(prefab, waypoint->transform().position(), Quaternion::identity);
            if (pedestrian) {
                // The navigator's Start reads currentWaypoint to set the first destination, so it
                // has to be assigned before that runs.
                if (auto* nav = pedestrian->GetComponent<PedestrianNavigation>()) nav->currentWaypoint = waypoint;
                if (pedParent) pedestrian->transform().SetParent(pedParent.get(), true);
            }
        }
        co_await WaitForEndOfFrame();
    }
}

void PedestrianSpawner::ResetPedestrain(GameObject& pedestrian) {
    PedestrianWaypoint* waypoint = PickWaypoint();
    // Without a waypoint the pedestrian stays where it is, with its old navigation state.
    if (!waypoint) return;
    pedestrian.transform().SetPosition(waypoint->transform().position());
    if (auto* nav = pedestrian.GetComponent<PedestrianNavigation>()) nav->currentWaypoint = waypoint;
    if (pedParent) pedestrian.transform().SetParent(pedParent.get(), true);
}
