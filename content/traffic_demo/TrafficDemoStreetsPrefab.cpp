// "TrafficDemoStreets": the small generated city of "TrafficDemo" (`assets/city/trafficdemo.json`), with its
// own navigation cache so it never replaces the big city's.
#include "content/ContentRegistry.h"
#include "content/city/CityMap.h"
#include "engine/core/GameObject.h"

namespace content::traffic_demo {
namespace {

using namespace engine;
using namespace content::city;

void BuildStreets(GameObject& root) {
    CityMap::Generate(root, CitySettings::Load("city/trafficdemo"), "trafficdemo-navmesh.bin");
}

const bool registered = ContentRegistry::AddPrefab({"TrafficDemoStreets", BuildStreets});

}  // namespace
}  // namespace content::traffic_demo
