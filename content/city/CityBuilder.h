#pragma once
// Builds a generated layout into the current scene: merged static colliders per block (buildings tagged
// "Buildings"), the road, sidewalk, crossing, park, airfield and harbour surfaces marked for the navigation
// areas "Road", "Pedestrian" and "Walkable", flat-colour materials by district, and an object at every point
// of the layout (under "CityPoints", one child per kind).
//
// Choices:
// - A point whose kind has a prefab in the registry gets an instance of it; any other gets an empty marker
//   named after its kind (and its name, if it has one) and tagged with the kind, so the layout can be
//   inspected before the prefab's owner lands.
// - Police spawn points sit on their own layer, which collides with nothing; each has a small trigger so
//   overlap queries find it. Signal heads sit on the "TrafficLight" layer.
// - Water is a trigger on the built-in "Water" layer above a solid sea bed; nothing on it is walkable.
#include <string>

#include "content/city/CityLayout.h"
#include "content/city/CitySettings.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::city {

class CityBuilder {
public:
    // Registers "Road" and "Pedestrian" and names the city's layers (from `assets/city/layers.json`).
    // Idempotent; Build calls it first.
    static void RegisterAreasAndLayers();
    // Builds everything under `root` (the scene's "Environment"), which stays at the origin.
    static void Build(const CityLayout& layout, const CitySettings& settings, engine::Transform& root);
    // The layer of a point kind: 0 unless the city puts that kind on a layer of its own.
    static int LayerOf(const std::string& kind);
    // The object for one point under `parent`: the kind's prefab, or a marker.
    static engine::GameObject* Place(const CityPoint& point, engine::Transform* parent);
};

}  // namespace content::city
