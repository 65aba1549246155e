// The city's streets: the city generated from `assets/city/openworld1.json` (its seed overridden by
// `--city-seed`), with the open-world environment beneath ("OpenWorldEnv", shown by the scene manager), and
// the containers for pedestrians and traffic.
#include "content/ContentRegistry.h"
#include "content/city/CityMap.h"
#include "engine/core/GameObject.h"

namespace content::city {
namespace {

using namespace engine;

void BuildEnvironment(GameObject& root) {
    CityMap::Generate(root, CitySettings::Load());
    GameObject::Create("OpenWorldEnv", &root.transform())->SetActive(false);
}

const bool environment = ContentRegistry::AddPrefab({"Environment", BuildEnvironment});
const bool pedestrians = ContentRegistry::AddPrefab({"PedestriansContainer", [](GameObject&) {}});
const bool traffic = ContentRegistry::AddPrefab({"TrafficCarsContainer", [](GameObject&) {}});

}  // namespace
}  // namespace content::city
