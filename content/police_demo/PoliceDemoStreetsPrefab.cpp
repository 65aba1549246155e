// "PoliceDemoStreets": the long generated streets of "PoliceDemo" (`assets/city/policedemo.json`), with their
// own navigation cache so they never replace the big city's.
#include "content/ContentRegistry.h"
#include "content/city/CityMap.h"
#include "engine/core/GameObject.h"

namespace content::police_demo {
namespace {

using namespace engine;
using namespace content::city;

void BuildStreets(GameObject& root) {
    CityMap::Generate(root, CitySettings::Load("city/policedemo"), "policedemo-navmesh.bin");
}

const bool registered = ContentRegistry::AddPrefab({"PoliceDemoStreets", BuildStreets});

}  // namespace
}  // namespace content::police_demo
