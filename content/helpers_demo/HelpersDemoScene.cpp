// "HelpersDemo": the small scene helpers on their own: a signal head cycling its lamps, a scrolling texture and
// walkers looping over their path markers (one path of four points, one of a single point). The `helpers`
// section of the state dump reports the signal's phase and how far each walker went.
#include <string>
#include <vector>

#include "city/TrafficLights.h"
#include "city/UVscroll.h"
#include "content/ContentRegistry.h"
#include "core/PedestrianAI.h"
#include "core/WaypointManager.h"
#include "engine/core/DumpSection.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"

namespace content::helpers_demo {
namespace {

using namespace engine;

class HelpersDemoReport : public MonoBehaviour {
public:
    Ref<TrafficLights> signal;
    struct Walked {
        Ref<PedestrianAI> walker;
        Vector3 from;
    };
    std::vector<Walked> walkers;

private:
    nlohmann::json DumpState() const {
        nlohmann::json out{{"signal", signal ? nlohmann::json(signal->Phase()) : nlohmann::json(nullptr)},
                           {"walkers", nlohmann::json::array()}};
        for (const Walked& w : walkers) {
            if (!w.walker) continue;
            const Vector3 p = w.walker->transform().position();
            out["walkers"].push_back({{"name", w.walker->gameObject().name()},
                                      {"position", {p.x, p.y, p.z}},
                                      {"moved", Vector3::Distance(p, w.from)},
                                      {"currentNode", w.walker->currentNode},
                                      {"points", w.walker->nodes.size()}});
        }
        return out;
    }
    DumpSection dump_{"helpers", [this] { return DumpState(); }};
};

GameObject* Walker(const std::string& name, const Vector3& at, const std::vector<Vector3>& points) {
    GameObject& path = *GameObject::Create(name + "Path");
    for (std::size_t i = 0; i < points.size(); ++i) {
        GameObject& point = Place("WalkPoint", &path.transform(), name + "Point" + std::to_string(i));
        point.transform().SetPosition(points[i]);
    }
    GameObject& walker = Place("Walker", nullptr, name);
    walker.transform().SetPosition(at);
    auto* ai = walker.GetComponent<PedestrianAI>();
    ai->path = &path.transform();
    ai->speed = 10.0f;  // the step is speed² × frame time: about 1.7 units a second at 60 frames
    return &walker;
}

void BuildHelpersDemo() {
    RenderSettings::SetAmbientLight(Color(0.4f, 0.42f, 0.46f));
    GameObject* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    cameraGo->transform().SetPosition({0, 8, -16});
    cameraGo->transform().LookAt(Vector3(0, 2, 2));
    cameraGo->AddComponent<Camera>()->farClipPlane = 200.0f;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(Quaternion::Euler(50, -30, 0));
    sun->AddComponent<Light>()->type = LightType::Directional;

    GameObject* ground = CreatePrimitive(PrimitiveType::Cube, "Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->transform().SetLocalScale({40, 1, 40});
    ground->GetComponent<MeshRenderer>()->material().SetColor(Color(0.3f, 0.34f, 0.3f));

    // A strip whose texture slides along, as a conveyor or a flowing gutter would.
    GameObject* strip = CreatePrimitive(PrimitiveType::Cube, "ScrollingStrip");
    strip->transform().SetPosition({0, 0.05f, -6});
    strip->transform().SetLocalScale({16, 0.1f, 2});
    strip->GetComponent<MeshRenderer>()->material().SetColor(Color(0.35f, 0.5f, 0.8f));
    strip->AddComponent<UVscroll>();

    GameObject& signal = Place("SignalHead");
    signal.transform().SetPositionAndRotation({6, 0, 4}, Quaternion::Euler(0, 180, 0));  // lamps to the camera

    auto* report = GameObject::Create("HelpersDemoReport")->AddComponent<HelpersDemoReport>();
    report->signal = signal.GetComponent<TrafficLights>();
    const std::vector<std::pair<GameObject*, Vector3>> walkers{
        {Walker("LoopWalker", {-8, 0, 0}, {{-8, 0, 0}, {-8, 0, 8}, {-2, 0, 8}, {-2, 0, 0}}), {-8, 0, 0}},
        {Walker("SinglePointWalker", {4, 0, -2}, {{8, 0, -2}}), {4, 0, -2}}};
    for (const auto& [walker, from] : walkers) report->walkers.push_back({walker->GetComponent<PedestrianAI>(), from});
    GameObject::Create("WaypointManager")->AddComponent<WaypointManager>();
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 60, "HelpersDemo", BuildHelpersDemo);

}  // namespace
}  // namespace content::helpers_demo
