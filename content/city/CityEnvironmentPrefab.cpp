// The city's streets: a ground and a grid of blocks of buildings around an open square, with the open-world
// environment beneath ("OpenWorldEnv", shown by the scene manager), and the containers for pedestrians and
// traffic.
#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::city {
namespace {

using namespace engine;

constexpr float kBlockPitch = 40.0f;
constexpr int kBlocksPerSide = 3;

GameObject* Box(const char* name, Transform* parent, const Vector3& at, const Vector3& size, const Color& color) {
    GameObject* go = CreatePrimitive(PrimitiveType::Cube, name, parent);
    go->transform().SetPosition(at);
    go->transform().SetLocalScale(size);
    go->AddComponent<BoxCollider>();
    if (auto* renderer = go->GetComponent<MeshRenderer>()) renderer->material().SetColor(color);
    return go;
}

// One block: four buildings of different heights around a courtyard, on a street grid.
void Block(Transform& parent, int bx, int bz) {
    const float cx = (bx - 1) * kBlockPitch;
    const float cz = (bz - 1) * kBlockPitch;
    const float offsets[4][2] = {{-8, -8}, {8, -8}, {-8, 8}, {8, 8}};
    for (int i = 0; i < 4; ++i) {
        const float height = 12.0f + static_cast<float>(((bx * 7 + bz * 3 + i * 5) % 6) * 6);
        GameObject* b = Box("Building", &parent, {cx + offsets[i][0], height / 2.0f, cz + offsets[i][1]},
                            {12.0f, height, 12.0f}, Color(0.55f + 0.05f * i, 0.55f, 0.6f, 1.0f));
        b->SetTag("Buildings");
        b->AddComponent<NavMeshSource>()->area = NavAreas::kNotWalkable;
    }
}

void BuildEnvironment(GameObject& root) {
    GameObject* ground =
        Box("Ground", &root.transform(), {0, -0.5f, 0}, {200, 1, 200}, Color(0.25f, 0.27f, 0.25f, 1.0f));
    ground->AddComponent<NavMeshSource>()->area = NavAreas::kWalkable;
    GameObject* buildings = GameObject::Create("CityBlocks", &root.transform());
    for (int bx = 0; bx < kBlocksPerSide; ++bx)
        for (int bz = 0; bz < kBlocksPerSide; ++bz)
            if (bx != 1 || bz != 1) Block(buildings->transform(), bx, bz);
    GameObject::Create("OpenWorldEnv", &root.transform())->SetActive(false);
}

const bool environment = ContentRegistry::AddPrefab({"Environment", BuildEnvironment});
const bool pedestrians = ContentRegistry::AddPrefab({"PedestriansContainer", [](GameObject&) {}});
const bool traffic = ContentRegistry::AddPrefab({"TrafficCarsContainer", [](GameObject&) {}});

}  // namespace
}  // namespace content::city
