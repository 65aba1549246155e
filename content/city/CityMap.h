#pragma once
// The generated city as the running scene knows it: the layout it was built from (for the spawners, quests
// and landmarks that need its points), the navigation mesh baked from it when the scene wakes, and the "city"
// section of `--dump-state` (seed, layout hash, counts per kind, the player's position).
#include <cstdint>

#include "content/city/CityLayout.h"
#include "engine/core/DumpSection.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/nav/NavMeshTypes.h"

namespace content::city {

class CityMap : public engine::MonoBehaviour {
public:
    CityLayout layout;
    // Whether the bake at wake gave a mesh.
    bool navigationBaked = false;

    // Half-metre cells: streets and sidewalks are metres wide, and the whole city stays quick to bake.
    static engine::NavMeshBuildSettings NavigationSettings();

    void Awake() override;
    nlohmann::json DumpState() const;

private:
    engine::DumpSection dump_{"city", [this] { return DumpState(); }};
};

}  // namespace content::city
