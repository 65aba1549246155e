#pragma once
// The generated city as plain data: no engine objects, so it can be generated, hashed and checked without a
// scene. Units are metres; x runs east, z north, y up; yaw is degrees about +y (0 faces +z).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace content::city {

// Names of the point kinds. Each is a name in the prefab registry: a prefab registered under it is placed at
// every point of that kind, otherwise a named, tagged marker stands there.
namespace kinds {
inline constexpr const char* kParkedCar = "ParkedCar";
inline constexpr const char* kPoliceSpawnPoint = "PoliceSpawnPoint";
inline constexpr const char* kSignalHead = "SignalHead";
inline constexpr const char* kCrossing = "Crossing";
inline constexpr const char* kGangHangout = "GangHangout";
inline constexpr const char* kEnemySpawn = "EnemySpawn";
inline constexpr const char* kStreetPoint = "StreetPoint";
inline constexpr const char* kTree = "Tree";
inline constexpr const char* kPole = "Pole";
inline constexpr const char* kBreakableProp = "BreakableProp";
inline constexpr const char* kLightObject = "LightObject";
inline constexpr const char* kWeaponPickup = "WeaponPickup";
inline constexpr const char* kHealthPickup = "HealthPickup";
inline constexpr const char* kHomePoint = "HomePoint";
inline constexpr const char* kHospitalRespawn = "HospitalRespawnPoint";
inline constexpr const char* kAeroplane = "Aeroplane";
inline constexpr const char* kGunStand = "GunStand";
inline constexpr const char* kQuestGiver = "QuestGiver";
inline constexpr const char* kQuestLocation = "QuestLocation";
inline constexpr const char* kQuestParkPoint = "QuestParkPoint";
}  // namespace kinds

// An axis-aligned rectangle on the ground.
struct Rect {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    float width() const { return maxX - minX; }
    float depth() const { return maxZ - minZ; }
    engine::Vector3 center(float y = 0.0f) const { return {(minX + maxX) * 0.5f, y, (minZ + maxZ) * 0.5f}; }
    bool Overlaps(const Rect& o) const { return minX < o.maxX && o.minX < maxX && minZ < o.maxZ && o.minZ < maxZ; }
    bool Contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
};

struct Pose {
    engine::Vector3 position;
    float yaw = 0.0f;
};

struct CityPoint {
    std::string kind;
    Pose pose;
    // Set for points that are named (landmarks, anchors) or grouped (the hangout of an enemy spawn).
    std::string name;
};

struct Building {
    Rect footprint;
    float height = 0.0f;
    int block = 0;
    // "" for an ordinary building, else the landmark it is ("Hospital", "PoliceStation", "Bank").
    std::string landmark;
};

struct CityBlock {
    int column = 0, row = 0;
    int district = 0;
    Rect area;   // kerb to kerb
    Rect inner;  // inside the sidewalk ring
    bool park = false;
    // Lots left empty: plazas, parking and hangouts.
    std::vector<Rect> openLots;
};

// A waypoint of the traffic lane graph; `next` are the waypoints a car may drive to from here.
struct LaneNode {
    engine::Vector3 position;
    std::vector<int> next;
};

// A straight piece of lane between two intersections.
struct LaneSegment {
    int first = 0, last = 0;  // lane nodes
    float length = 0.0f;
    float yaw = 0.0f;
};

struct StopLine {
    engine::Vector3 from, to;
};

struct CrossingVolume {
    engine::Vector3 center;
    engine::Vector3 size;  // along x and z before the yaw
    float yaw = 0.0f;
    int pedestrianA = -1, pedestrianB = -1;  // its two waypoints
};

struct Intersection {
    engine::Vector3 center;
    float halfSize = 0.0f;
    std::vector<Pose> signalHeads;
    std::vector<StopLine> stopLines;
    std::vector<int> crossings;  // indices into CityLayout::crossings
};

struct PedestrianWaypoint {
    engine::Vector3 position;
    float yaw = 0.0f;  // the walking direction towards `next`
    int previous = -1, next = -1;
    float width = 2.0f;
    std::vector<int> branches;
    int graph = 0;
};

struct Landmarks {
    Pose home;
    Rect hospital;
    Pose hospitalRespawn;
    Rect airfield;
    Rect runway;
    Pose planeStand;
    Pose gunStand;
    Rect water;
    Rect quay;
    float waterHeight = 0.0f;
    Rect policeStation;
    Rect bank;
    Rect park;
};

struct QuestAnchor {
    std::string name;
    Pose giver;
    Pose location;
    Pose parkPoint;
};

struct CityLayout {
    int seed = 0;
    Rect bounds;  // everything built, water and airfield included
    float sidewalkHeight = 0.15f;
    std::vector<CityBlock> blocks;
    std::vector<Rect> roads;  // road surfaces (segments and intersections, crossings excluded)
    std::vector<Rect> sidewalks;
    std::vector<Building> buildings;
    std::vector<LaneNode> laneNodes;
    std::vector<LaneSegment> laneSegments;
    std::vector<Intersection> intersections;
    std::vector<CrossingVolume> crossings;
    std::vector<PedestrianWaypoint> pedestrianWaypoints;
    int pedestrianGraphs = 0;
    std::vector<CityPoint> points;
    Landmarks landmarks;
    std::vector<QuestAnchor> anchors;

    // What the streets can hold: the generator lowers a capacity the streets cannot hold, with a log line.
    int trafficCarCapacity = 0;
    int pedestrianCapacity = 0;  // pooled and waypoint pedestrians together
    int enemyCapacity = 0;
    int policeCapacity = 0;
    float laneLength = 0.0f;
    float sidewalkLength = 0.0f;

    // Stable over runs and machines: positions are hashed rounded to millimetres.
    std::uint64_t Hash() const;
    int CountOf(const std::string& kind) const;
    const QuestAnchor* FindAnchor(const std::string& name) const;
};

}  // namespace content::city
