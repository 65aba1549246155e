// "DetailedProp": a park table with a parasol and bottles, their detail shown only within 50 m of the hero.
// "ParkFountain": a basin whose jets are the detail, switched the same way.
#include "content/city/CityHelpers.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "core/DebugAids.h"
#include "core/DeviceSettings.h"
#include "core/PedestrianAI.h"
#include "core/UiHelpers.h"
#include "core/VicinitySwitches.h"
#include "core/WorldEffects.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "hero/PlayerManager.h"

namespace content::city {
namespace {

using namespace engine;

GameObject& Shape(PrimitiveType type, const char* name, Transform& parent, const Vector3& at, const Vector3& size,
                  const Color& color) {
    GameObject* go = CreatePrimitive(type, name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(size);
    go->GetComponent<MeshRenderer>()->material().SetColor(color);
    return *go;
}

// The first child is what the vicinity switch shows and hides; the base stays.
void BuildDetailedProp(GameObject& root) {
    GameObject* detail = GameObject::Create("Detail", &root.transform());
    Shape(PrimitiveType::Cube, "Base", root.transform(), {0, 0.4f, 0}, {1.6f, 0.8f, 0.9f}, Color(0.45f, 0.3f, 0.18f));
    Shape(PrimitiveType::Cylinder, "Pole", detail->transform(), {0, 1.5f, 0}, {0.06f, 0.7f, 0.06f}, Color(0.8f, 0.8f, 0.8f));
    Shape(PrimitiveType::Sphere, "Parasol", detail->transform(), {0, 2.2f, 0}, {2.2f, 0.35f, 2.2f}, Color(0.85f, 0.25f, 0.2f));
    for (int i = 0; i < 3; ++i)
        Shape(PrimitiveType::Cylinder, "Bottle", detail->transform(), {-0.4f + 0.4f * static_cast<float>(i), 0.95f, 0.1f},
              {0.08f, 0.15f, 0.08f}, Color(0.2f, 0.5f, 0.3f));
    root.AddComponent<TurnOnInVicinity>();
}

void BuildParkFountain(GameObject& root) {
    GameObject* jets = GameObject::Create("Jets", &root.transform());
    Shape(PrimitiveType::Cylinder, "Basin", root.transform(), {0, 0.3f, 0}, {4.0f, 0.3f, 4.0f}, Color(0.6f, 0.6f, 0.62f));
    Shape(PrimitiveType::Cylinder, "Water", root.transform(), {0, 0.55f, 0}, {3.6f, 0.05f, 3.6f}, Color(0.3f, 0.5f, 0.8f));
    for (int i = 0; i < 4; ++i) {
        const float a = 1.5708f * static_cast<float>(i);
        Shape(PrimitiveType::Cylinder, "Jet", jets->transform(), {std::cos(a) * 1.0f, 1.2f, std::sin(a) * 1.0f},
              {0.12f, 0.7f, 0.12f}, Color(0.7f, 0.85f, 1.0f));
    }
    root.AddComponent<TurnOnInVicinity>();
}

const bool registered = [] {
    ContentRegistry::AddPrefab({"DetailedProp", BuildDetailedProp});
    ContentRegistry::AddPrefab({"ParkFountain", BuildParkFountain});
    return true;
}();

Vector3 InPark(const city::Rect& park, float u, float v) {
    return {park.minX + park.width() * u, 0.05f, park.minZ + park.depth() * v};
}

Transform* FindDeep(Transform& root, const std::string& name) {
    for (int i = 0; i < root.childCount(); ++i) {
        Transform* child = root.GetChild(i);
        if (child->gameObject().name() == name) return child;
        if (Transform* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

void Flash(GameObject& canvas, const char* path) {
    if (Transform* t = canvas.transform().Find(path))
        if (auto* text = t->gameObject().GetComponent<ui::Text>()) t->gameObject().AddComponent<AlertTextColor>()->alertText = text;
}

}  // namespace

void PlaceCityHelpers(const CityLayout& layout, const CityHelperWiring& w) {
    // The hero camera dips under the harbour's surface: thick blue-green fog below, the thin city haze above.
    auto* underwater = w.camera.AddComponent<Underwater>();
    underwater->waterHeight = layout.landmarks.waterHeight;
    underwater->normalColor = RenderSettings::fogColor();
    underwater->underwaterColor = Color(0.05f, 0.3f, 0.38f, 1.0f);
    w.camera.AddComponent<SetCameraDepthModeOnEnable>();

    // The bank is the building the load trimmer hides while a hider is shown.
    GameObject* trimmer = GameObject::Create("ManualOptimizations");
    trimmer->SetActive(false);
    auto* manual = trimmer->AddComponent<ManualOptimizationsScript>();
    if (Transform* bank = FindDeep(w.environment.transform(), "Bank")) manual->bank = &bank->gameObject();
    trimmer->SetActive(true);

    // Weak devices: the far plane after cut-scenes; the traffic spawner it switches on.
    GameObject* lowEnd = GameObject::Create("LowEndDeviceOptimizations");
    lowEnd->SetActive(false);
    auto* opt = lowEnd->AddComponent<LowEndDeviceOptimizations>();
    opt->mainCam = w.camera.GetComponent<Camera>();
    if (w.playerManager && w.playerManager->trafficSpawner)
        opt->defaultTrafficSpawner = &w.playerManager->trafficSpawner->gameObject();
    lowEnd->SetActive(true);

    const city::Rect& park = layout.landmarks.park;
    if (park.width() > 8.0f && park.depth() > 8.0f) {
        // Park trees whose light canopy tops flicker in the wind, a pair at a time.
        GameObject* grove = GameObject::Create("ParkTrees");
        std::vector<Ref<GameObject>> tops;
        const float spots[][2] = {{0.15f, 0.2f}, {0.3f, 0.8f}, {0.7f, 0.15f}, {0.85f, 0.75f}, {0.2f, 0.55f}, {0.8f, 0.45f}};
        for (const auto& s : spots) {
            GameObject& tree = Place("Tree", &grove->transform(), "ParkTree");
            tree.transform().SetPosition(InPark(park, s[0], s[1]));
            if (Transform* top = tree.transform().Find("CanopyTop")) tops.emplace_back(&top->gameObject());
        }
        grove->SetActive(false);
        grove->AddComponent<WindEffect>()->windObjects = tops;
        grove->SetActive(true);

        // Two walkers looping round the park's paths.
        GameObject* walkers = GameObject::Create("ParkWalkers");
        const std::vector<std::vector<Vector3>> routes{
            {InPark(park, 0.1f, 0.1f), InPark(park, 0.9f, 0.1f), InPark(park, 0.9f, 0.9f), InPark(park, 0.1f, 0.9f)},
            {InPark(park, 0.35f, 0.35f), InPark(park, 0.65f, 0.35f), InPark(park, 0.65f, 0.65f), InPark(park, 0.35f, 0.65f)}};
        for (std::size_t r = 0; r < routes.size(); ++r) {
            GameObject* path = GameObject::Create("ParkPath" + std::to_string(r), &walkers->transform());
            for (const Vector3& p : routes[r]) Place("WalkPoint", &path->transform()).transform().SetPosition(p);
            GameObject& walker = Place("Walker", &walkers->transform(), "ParkWalker" + std::to_string(r));
            walker.transform().SetPosition(routes[r].front());
            auto* ai = walker.GetComponent<PedestrianAI>();
            ai->path = &path->transform();
            ai->speed = 10.0f;  // the step is speed² × frame time: a stroll of about 1.7 m/s
        }

        // A fountain in the middle and tables round it: detail only near the hero.
        Place("ParkFountain").transform().SetPosition(InPark(park, 0.5f, 0.5f));
        for (float u : {0.3f, 0.7f}) Place("DetailedProp").transform().SetPosition(InPark(park, u, 0.25f));
    }

    // The hook that hears the hero's rope state, for the speed streaks of a swing.
    if (w.playerManager && w.playerManager->robot) w.playerManager->robot->AddComponent<SpeedParticles>();

    // The car prompts flash to catch the eye.
    Flash(w.gameplayCanvas, "GetInCar/Label");
    Flash(w.gameplayCanvas, "GetOutOfCar/Label");
    Flash(w.hud, "PromptPopup/Text");

    // The testing switchboard stays off in the city.
    GameObject* testing = GameObject::Create("TQTestingManager");
    testing->SetActive(false);
    auto* board = testing->AddComponent<TQTestingManagerScript>();
    board->enableTesting = false;
    board->playerMgr = w.playerManager;
    testing->SetActive(true);
}

}  // namespace content::city
