#pragma once
// The generated city as the running scene knows it: the layout it was built from (for the spawners, quests
// and landmarks that need its points), the navigation mesh baked from it when the scene wakes (or loaded
// from the data folder's cache), and the "city" section of `--dump-state` (seed, layout hash, counts per
// kind, the player's position, and the street life: live cars and pedestrians, wrecks and dead pedestrians).
#include <cstdint>
#include <string>

#include "content/city/CityLayout.h"
#include "content/city/CitySettings.h"
#include "engine/core/DumpSection.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/nav/NavMeshTypes.h"

namespace content::city {

class CityMap : public engine::MonoBehaviour {
public:
    CityLayout layout;
    // Whether the bake at wake gave a mesh, and whether it came from the cache in the data folder.
    bool navigationBaked = false;
    bool navigationFromCache = false;
    // One file for the city: a new layout (or other settings) bakes again and replaces it.
    static constexpr const char* kNavigationCacheName = "city-navmesh.bin";
    static std::string NavigationCacheFile();
    // A scene with a city of its own (a demo) keeps its mesh under another name, not to replace the city's.
    std::string navigationCacheName = kNavigationCacheName;

    // Generates the city of `settings` and builds it under `root`, whose map (added here) keeps the layout and
    // bakes its navigation into `cacheName`.
    static CityMap& Generate(engine::GameObject& root, const CitySettings& settings,
                             std::string cacheName = kNavigationCacheName);

    // Half-metre cells: streets and sidewalks are metres wide, and the whole city stays quick to bake.
    static engine::NavMeshBuildSettings NavigationSettings();

    void Awake() override;
    nlohmann::json DumpState() const;

private:
    engine::DumpSection dump_{"city", [this] { return DumpState(); }};
};

}  // namespace content::city
