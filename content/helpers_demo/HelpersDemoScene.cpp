// "HelpersDemo": the small scene helpers on their own: a signal head cycling its lamps, a scrolling texture,
// walkers looping over their path markers (one path of four points, one of a single point), a spinning prop,
// a rim-glow pulse, wind flicker, a chain, a table whose detail shows only while the loop walker is near, a
// flashing alert and a pulsing button, and the vehicle samples: a kart circling with its paraglider, a sign
// that looks at it and a chase camera in the corner. The `helpers` section of the state dump reports the
// signal's phase, how far each walker went and the state of the effects.
#include <memory>
#include <string>
#include <vector>

#include "city/TrafficLights.h"
#include "city/UVscroll.h"
#include "city/VehicleSamples.h"
#include "content/ContentRegistry.h"
#include "content/kit/SceneShapes.h"
#include "content/kit/UiKit.h"
#include "core/PedestrianAI.h"
#include "core/UiHelpers.h"
#include "core/VicinitySwitches.h"
#include "core/WaypointManager.h"
#include "core/WorldEffects.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/DumpSection.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace content::helpers_demo {
namespace {

using namespace engine;

class HelpersDemoReport : public MonoBehaviour {
public:
    Ref<TrafficLights> signal;
    Ref<Rotate2> spinner;
    std::shared_ptr<Material> glow;
    Ref<TurnOnInVicinity> table;
    Ref<AlertTextColor> alert;
    Ref<Pulsator> pulse;
    Ref<Animator> glider;
    Ref<CarCamera> chaseCam;
    struct Walked {
        Ref<PedestrianAI> walker;
        Vector3 from;
    };
    std::vector<Walked> walkers;

private:
    nlohmann::json DumpState() const {
        nlohmann::json out{{"signal", signal ? nlohmann::json(signal->Phase()) : nlohmann::json(nullptr)},
                           {"walkers", nlohmann::json::array()}};
        if (spinner) out["spinnerYaw"] = spinner->transform().localEulerAngles().y;
        if (glow) out["rimPower"] = glow->GetFloat("_RimPower");
        if (table && table->objectToDisable) out["tableDetailShown"] = table->objectToDisable->activeSelf();
        if (alert && alert->alertText) out["alertBlue"] = alert->alertText->color.b;
        if (pulse) out["pulseScale"] = pulse->transform().localScale().x;
        if (glider) out["gliderRising"] = glider->GetBool("Rise");
        if (chaseCam) {
            const Vector3 c = chaseCam->transform().position();
            out["chaseCamera"] = {c.x, c.y, c.z};
        }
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

// Drives the sample kart round a circle, speeding up and slowing down, so its paraglider rises and settles.
class KartCircuit : public MonoBehaviour {
public:
    Ref<SampleCarMotor> motor;
    float radius = 7.0f;
    Vector3 centre;

    void Update() override {
        if (!motor) return;
        const float t = Time::time();
        motor->speed = 4.0f + 3.0f * Mathf::Sin(t * 0.5f);
        angle_ += motor->speed / radius * Time::deltaTime();
        const Vector3 at = centre + Vector3(Mathf::Cos(angle_), 0, Mathf::Sin(angle_)) * radius;
        transform().LookAt(at);
        transform().SetPosition(at);
    }

private:
    float angle_ = 0.0f;
};

constexpr const char* kGliderController = R"({
  "parameters": [{"name": "Rise", "type": "bool"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Glide", "length": 1.0, "loop": true}]}]
})";

GameObject& Prop(PrimitiveType type, const std::string& name, const Vector3& at, const Vector3& size, const Color& c,
                 Transform* parent = nullptr) {
    return kit::Shape(type, name, parent, at, size, c);
}

void PlaceEffects(HelpersDemoReport& report, GameObject& loopWalker) {
    // A cube turning a degree and a half a frame about its up axis.
    GameObject& spinner = Prop(PrimitiveType::Cube, "Spinner", {-12, 1, 6}, {1.2f, 1.2f, 1.2f}, Color(0.8f, 0.5f, 0.2f));
    auto* rotate = spinner.AddComponent<Rotate2>();
    rotate->speed = 1.5f;
    rotate->y = true;
    report.spinner = rotate;

    // A sphere whose rim glow pulses between 0 and 3 and back every 6 s.
    GameObject& orb = Prop(PrimitiveType::Sphere, "GlowOrb", {-12, 1, 10}, {1.4f, 1.4f, 1.4f}, Color(0.3f, 0.6f, 1.0f));
    auto* rim = orb.AddComponent<UpdateShaderRimPower>();
    rim->glowShaderMaterial = orb.GetComponent<MeshRenderer>()->sharedMaterial();
    report.glow = rim->glowShaderMaterial;

    // Wind: four streaks above the grass, one adjacent pair blinking off at a time.
    GameObject* wind = GameObject::Create("WindStreaks");
    wind->SetActive(false);
    auto* effect = wind->AddComponent<WindEffect>();
    for (int i = 0; i < 4; ++i)
        effect->windObjects.emplace_back(&Prop(PrimitiveType::Cube, "Streak", {10.0f + 1.2f * static_cast<float>(i), 2.5f, 10},
                                               {1.0f, 0.05f, 0.05f}, Color(0.9f, 0.95f, 1.0f), &wind->transform()));
    wind->SetActive(true);

    // A chain of links laid along a bend, turned to follow it once at start.
    auto* chain = GameObject::Create("Chain")->AddComponent<ChainContainer>();
    const Vector3 links[] = {{12, 0.3f, -2}, {13, 0.3f, -1.5f}, {13.8f, 0.3f, -0.6f}, {14.2f, 0.3f, 0.5f}};
    for (const Vector3& p : links)
        chain->Pieces.emplace_back(&Prop(PrimitiveType::Cube, "Link", p, {0.2f, 0.2f, 0.9f}, Color::gray).transform());
    chain->UpdateRotation();

    // A table whose parasol and bottles show only while the loop walker is within 5 m.
    GameObject& table = Place("DetailedProp", nullptr, "VicinityTable");
    table.transform().SetPosition({-5, 0, 4});
    auto* vicinity = table.GetComponent<TurnOnInVicinity>();
    vicinity->distanceToOn = 5.0f;
    vicinity->toFollow.emplace_back(&loopWalker);
    report.table = vicinity;

    // The UI helpers: a flashing alert and a pulsing button.
    Transform& canvas = kit::MakeCanvas("HelpersCanvas");
    ui::Text& alertText = kit::MakeLabel("Alert", canvas, "SIGNAL AHEAD", {0, 300}, {500, 60}, 34);
    auto* alert = alertText.gameObject().AddComponent<AlertTextColor>();
    alert->alertText = &alertText;
    report.alert = alert;
    ui::Button& button = kit::MakeButton("PulseButton", canvas, "GO", {520, -280}, {140, 70}, [] {});
    report.pulse = button.gameObject().AddComponent<Pulsator>();
}

void PlaceVehicleSamples(HelpersDemoReport& report) {
    GameObject* kart = GameObject::Create("SampleKart");
    Prop(PrimitiveType::Cube, "Body", {0, 0.4f, 0}, {1.2f, 0.5f, 2.0f}, Color(0.85f, 0.2f, 0.25f), &kart->transform());
    GameObject& wing = Prop(PrimitiveType::Cube, "Paraglider", {0, 2.4f, -0.3f}, {3.0f, 0.1f, 1.0f}, Color(0.95f, 0.8f, 0.2f),
                            &kart->transform());
    auto* motor = kart->AddComponent<SampleCarMotor>();
    auto* animator = wing.AddComponent<Animator>();
    animator->SetController(AnimatorController::Parse(kGliderController, "helpers demo glider"));
    kart->AddComponent<Paraglider>()->paraglider = animator;
    auto* circuit = kart->AddComponent<KartCircuit>();
    circuit->motor = motor;
    circuit->centre = Vector3(14, 0, 8);
    report.glider = animator;

    // A sign post that turns to face the kart.
    GameObject& sign = Prop(PrimitiveType::Cube, "LookingSign", {14, 1.5f, 8}, {0.2f, 1.0f, 1.2f}, Color(0.2f, 0.7f, 0.4f));
    sign.AddComponent<LookAt>()->target = &kart->transform();

    // The chase camera drawn in the top-right corner, and the camera target following the kart's driver seat.
    GameObject* chase = GameObject::Create("ChaseCamera");
    auto* cam = chase->AddComponent<Camera>();
    cam->rect = Rect(0.7f, 0.7f, 0.28f, 0.28f);
    cam->depth = 1.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    auto* carCam = chase->AddComponent<CarCamera>();
    carCam->cameraTarget = &kart->transform();
    carCam->cameraDistance = 6.0f;
    carCam->cameraHeight = 2.5f;
    carCam->targetOffset = 3.0f;
    report.chaseCam = carCam;
    auto* seated = GameObject::Create("SampleDriver")->AddComponent<SampleSeatedCharacter>();
    seated->vehicle = &kart->transform();
    auto* tracker = GameObject::Create("PlayerTracker")->AddComponent<PlayerTracker>();
    tracker->playerController = seated;
    tracker->camTarget = GameObject::Create("SampleCameraTarget")->AddComponent<SampleCameraTarget>();
}

void BuildHelpersDemo() {
    kit::DemoStage(Vector3(0, 8, -16), Vector3(0, 2, 2), Color(0.4f, 0.42f, 0.46f)).camera->farClipPlane = 200.0f;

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
    for (const auto& entry : walkers) report->walkers.push_back({entry.first->GetComponent<PedestrianAI>(), entry.second});
    GameObject::Create("WaypointManager")->AddComponent<WaypointManager>();
    PlaceEffects(*report, *walkers.front().first);
    PlaceVehicleSamples(*report);
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 60, "HelpersDemo", BuildHelpersDemo);

}  // namespace
}  // namespace content::helpers_demo
