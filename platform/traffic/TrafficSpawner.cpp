/*
 * Fills the surroundings of the spawner with cars, pedestrians and street enemies, each on its own
 * countdown in Update. Cars move between two lists: cars_ holds those in traffic and parked_ those
 * switched off for reuse, while a car that was taken or wrecked drops out of both. Pedestrians
 * come from a fixed pool and are counted in the shared manager, whose counts also limit the
 * enemies. Every placement is a single try or a bounded number of them, so a failure simply waits
 * for a later tick.
 */
#include "platform/traffic/TrafficSpawner.h"

#include <algorithm>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "platform/traffic/TrafficDriver.h"
#include "platform/traffic/TrafficManager.h"

namespace traffic {

namespace {

engine::Transform& RootOf(engine::Transform& t) {
    engine::Transform* root = &t;
    while (root->parent()) root = root->parent();
    return *root;
}

// A car without a driving component counts as taken too, so the upkeep never switches it off or
// pools it.
bool Taken(engine::GameObject& car) {
    auto* driver = car.GetComponent<TrafficDriver>();
    return !driver || !driver->enabled();
}

}  // namespace

void TrafficSpawner::Start() {
    if (!viewCamera) viewCamera = gameObject().GetComponentInParent<engine::Camera>();
    // The first round runs at once; the car timer still stands at zero, so the first Update runs
    // another.
    MaintainCars();
}

void TrafficSpawner::Update() {
    const float dt = engine::Time::deltaTime();
    carTimer_ -= dt;
    if (carTimer_ <= 0.0f) {
        carTimer_ = carInterval;
        MaintainCars();
    }
    pedestrianTimer_ -= dt;
    if (pedestrianTimer_ <= 0.0f) {
        pedestrianTimer_ = pedestrianInterval;
        RefillPedestrians();
    }
    if (maxEnemies > 0 && !enemyTemplates.empty()) {
        enemyTimer_ -= dt;
        if (enemyTimer_ <= 0.0f) {
            enemyTimer_ = enemyInterval;
            SpawnStreetEnemy();
        }
    }
}

// The cheap checks come first, and the limit is tested before any random number is drawn, so a
// full street does not advance the enemy sequence.
engine::GameObject* TrafficSpawner::SpawnStreetEnemy() {
    TrafficManager* manager = TrafficManager::instance.get();
    if (!manager || manager->liveEnemies >= maxEnemies || enemyTemplates.empty()) return nullptr;
    const int area = engine::NavAreas::IndexOf(kPedestrianArea);
    if (area < 0) return nullptr;
    // Their own random sequence: street enemies leave the cars' and pedestrians' placements as they were.
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    engine::Vector3 offset;
    // Draws from the cube are repeated until one falls inside the unit sphere, which spreads the
    // points evenly through the ball. A draw of (0.9, 0.9, 0) has a squared length of 1.62 and is
    // thrown away.
    do {
        offset = {unit(enemyRandom_), unit(enemyRandom_), unit(enemyRandom_)};
    } while (offset.sqrMagnitude() > 1.0f);
    const engine::Vector3 probe = transform().position() + offset * kPlacementRadius;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(probe, hit, navSampleDistance, 1 << area)) return nullptr;
    const engine::Vector3 d = hit.position - transform().position();
    // The distance is checked again on the sampled point, because snapping to the navigation mesh
    // can move it far from the probe. Height is left out.
    if (engine::Vector3(d.x, 0.0f, d.z).magnitude() < minSpawnDistance || InView(hit.position)) return nullptr;
    const auto& prefab = enemyTemplates[std::uniform_int_distribution<std::size_t>(0, enemyTemplates.size() - 1)(enemyRandom_)];
    engine::GameObject* enemy = engine::Instantiate(prefab, hit.position, engine::Quaternion::identity);
    // Only a copy that was really made raises the count.
    if (enemy) ++manager->liveEnemies;
    return enemy;
}

int TrafficSpawner::LiveCars() const {
    int live = 0;
    for (const auto& car : cars_)
        if (car && car->activeInHierarchy()) ++live;
    return live;
}

void TrafficSpawner::MaintainCars() {
    // Taken cars are left running here, yet the list is cleared whole, so they are no longer
    // tracked once the traffic returns.
    if (trafficSwitch && !trafficSwitch->activeInHierarchy()) {
        for (const auto& ref : cars_)
            if (engine::GameObject* car = ref.get(); car && car->activeInHierarchy() && !Taken(*car)) {
                car->SetActive(false);
                parked_.push_back(ref);
            }
        cars_.clear();
        return;
    }
    const engine::Vector3 centre = transform().position();
    // The predicate also parks cars as it removes them. Its order matters: the null test guards
    // the calls after it, and the taken test comes before the distance test so that a car the
    // player drives far away is not switched off.
    std::erase_if(cars_, [&](const engine::Ref<engine::GameObject>& ref) {
        engine::GameObject* car = ref.get();
        if (!car) return true;
        if (!car->activeInHierarchy()) return true;  // wrecked or put away by someone else
        if (Taken(*car)) return true;
        const engine::Vector3 d = car->transform().position() - centre;
        if (engine::Vector3(d.x, 0.0f, d.z).magnitude() > despawnDistance) {
            car->SetActive(false);
            parked_.push_back(ref);
            return true;
        }
        return false;
    });
    if (!lanes || lanes->empty() || (carTemplates.empty() && parked_.empty())) return;
    int placed = 0;
    // The cap on tries keeps a round finite when few waypoints qualify: at 8 cars per tick, at
    // most 32 waypoints are drawn.
    const int tries = carsPerTick * 4;
    for (int i = 0; i < tries && placed < carsPerTick && LiveCars() < maxCars; ++i) {
        const int node = engine::Random::Range(0, static_cast<int>(lanes->nodes.size()));
        const engine::Vector3 at = lanes->nodes[static_cast<std::size_t>(node)];
        const engine::Vector3 d = at - centre;
        const float flat = engine::Vector3(d.x, 0.0f, d.z).magnitude();
        // The spot must lie in the ring between the two distances, measured flat, 45 to 160 units
        // by default.
        if (flat < minSpawnDistance || flat > despawnDistance || InView(at) || SpotTaken(at)) continue;
        engine::GameObject* car = TakeCar();
        if (!car) return;
        auto* driver = car->GetComponent<TrafficDriver>();
        driver->lanes = lanes;
        // Lanes come first because PlaceOn needs them, and activation comes last so the car
        // appears already in place and heading for its target.
        driver->PlaceOn(node);
        car->SetActive(true);
        cars_.emplace_back(car);
        ++placed;
    }
}

// Reuses the car parked last before making a new one; entries whose object or driver is gone are
// discarded on the way. A returned car has a driver, which is why MaintainCars uses it without a
// check.
engine::GameObject* TrafficSpawner::TakeCar() {
    while (!parked_.empty()) {
        engine::Ref<engine::GameObject> car = parked_.back();
        parked_.pop_back();
        if (car && car->GetComponent<TrafficDriver>()) return car.get();
    }
    if (carTemplates.empty()) return nullptr;
    const auto& prefab = carTemplates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(carTemplates.size())))];
    engine::GameObject* car = engine::Instantiate(prefab);
    if (!car) return nullptr;
    if (!car->GetComponent<TrafficDriver>()) {
        engine::Debug::LogError("[traffic] car template " + prefab.name + " has no driving component");
        engine::Destroy(car);
        return nullptr;
    }
    // A fresh copy is switched off like a parked one, so the caller can place it before it becomes
    // active.
    car->SetActive(false);
    return car;
}

// Without a camera nothing counts as in view. The point is raised by 1 unit, so the test is made
// above the ground.
bool TrafficSpawner::InView(const engine::Vector3& point) const {
    const engine::Camera* camera = viewCamera ? viewCamera.get() : engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 v = camera->WorldToViewportPoint(point + engine::Vector3(0.0f, 1.0f, 0.0f));
    // Positive z means in front of the camera. The view is widened by a tenth on each side, so x =
    // 1.05 still counts as visible.
    return v.z > 0.0f && v.x > -0.1f && v.x < 1.1f && v.y > -0.1f && v.y < 1.1f;
}

// Looks 6 units around the point and judges each collider by its topmost object, so any part of a
// car or the player blocks the spot.
bool TrafficSpawner::SpotTaken(const engine::Vector3& point) const {
    for (engine::Collider* c : engine::Physics::OverlapSphere(point, 6.0f, engine::Physics::AllLayers,
                                                               engine::QueryTriggerInteraction::Ignore)) {
        if (!c) continue;
        engine::GameObject& root = RootOf(c->transform()).gameObject();
        if (root.CompareTag(TrafficDriver::kCarTag) || root.CompareTag("Player")) return true;
    }
    return false;
}

void TrafficSpawner::RefillPedestrians() {
    TrafficManager* manager = TrafficManager::instance.get();
    // Without a manager the limit does not apply.
    if (manager && manager->liveCivilians() >= maxPedestrians) return;
    // Searches from the back and tries only the first inactive body found, so at most one
    // pedestrian appears per tick, even if its placement fails.
    for (auto it = pedestrianPool.rbegin(); it != pedestrianPool.rend(); ++it) {
        engine::GameObject* human = it->get();
        if (human && !human->activeSelf()) {
            CeateAIHuman(*human, false);
            return;
        }
    }
}

bool TrafficSpawner::CeateAIHuman(engine::GameObject& human, bool /*flag*/) {
    const engine::Vector3 probe = transform().position() + engine::Random::insideUnitSphere() * kPlacementRadius;
    const int area = engine::NavAreas::IndexOf(kPedestrianArea);
    if (area < 0) return false;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(probe, hit, navSampleDistance, 1 << area)) return false;
    // Triggers count here, and the tag is read from the collider's own object, not its root. A
    // refusal leaves the body inactive and unmoved.
    for (engine::Collider* c : engine::Physics::OverlapSphere(hit.position, kClearRadius, engine::Physics::AllLayers,
                                                               engine::QueryTriggerInteraction::Collide))
        if (c && (c->gameObject().CompareTag("Human") || c->gameObject().CompareTag("Vehicle"))) return false;
    human.transform().SetPositionAndRotation(hit.position, engine::Quaternion::identity);
    // Counting and placing come before activation, so code that runs when the body is enabled
    // finds both done.
    if (TrafficManager* manager = TrafficManager::instance.get()) manager->AddCivilian(human);
    human.SetActive(true);
    return true;
}

void TrafficSpawner::NpcKilled(engine::Transform& where) {
    // The counter runs 0, 1, 2 and returns to 0 on the third kill.
    if (++kills_ < kKillsPerPickup) return;
    kills_ = 0;
    if (healthPickup)
        engine::Instantiate(healthPickup, where.position() + engine::Vector3(0.0f, 1.0f, 0.0f),
                            engine::Quaternion::identity);
}

}  // namespace traffic
