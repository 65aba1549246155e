// "PoliceDemoStreets": the long generated streets of "PoliceDemo" (`assets/city/policedemo.json`), with their
// own navigation cache so they never replace the big city's.
#include "content/ContentRegistry.h"
#include "content/city/CityBuilder.h"
#include "content/city/CityGenerator.h"
#include "content/city/CityMap.h"
#include "engine/core/GameObject.h"

namespace content::police_demo {
namespace {

using namespace engine;
using namespace content::city;

void BuildStreets(GameObject& root) {
    const CitySettings settings = CitySettings::Load("city/policedemo");
    auto* map = root.AddComponent<CityMap>();
    map->navigationCacheName = "policedemo-navmesh.bin";
    map->layout = CityGenerator::Generate(settings);
    CityBuilder::Build(map->layout, settings, root.transform());
}

const bool registered = ContentRegistry::AddPrefab({"PoliceDemoStreets", BuildStreets});

}  // namespace
}  // namespace content::police_demo
