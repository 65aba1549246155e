// "DebugDemo": the developer aids on their own, none of which is in the city. The on-screen "Switch Shader" and
// "Test Card" buttons (top left) swap the opaque and shadow-only sets and show a test card; Space pauses and
// glides the dummy to its next target and starts the patroller on its path, L resumes, R reloads the scene.
// A crate falls onto the floor and logs the contact, a ball is pushed once toward its target, a learner walks
// to its flag, the slider's value shows beside it, and the testing switchboard (testing on) shows the test
// panel with its quest buttons, which do nothing here. The `debug` section of the state dump reports them.
#include <string>

#include "content/ContentRegistry.h"
#include "content/kit/SceneShapes.h"
#include "content/kit/UiKit.h"
#include "core/DebugAids.h"
#include "core/DebugRecords.h"
#include "core/DeviceSettings.h"
#include "core/WorldEffects.h"
#include "engine/core/DumpSection.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/spline/SplineMove.h"

namespace content::debug_demo {
namespace {

using namespace engine;

class DebugDemoReport : public MonoBehaviour {
public:
    Ref<TestMenu> menu;
    Ref<DummySScript> dummy;
    Ref<spline::splineMove> patrol;
    Ref<TestScriptForLearn> learner;
    Ref<DirectionTest> pushed;
    Ref<SliderTesting> slider;
    Ref<GameObject> testPanel;

    nlohmann::json DumpState() const {
        nlohmann::json out{{"timeScale", Time::timeScale()}};
        if (menu) out["testMenu"] = {{"showShadowsOnly", menu->showShadowsOnly}, {"showTestCard", menu->showTestCard}};
        if (dummy) {
            const Vector3 p = dummy->transform().position();
            out["dummy"] = {{"position", {p.x, p.y, p.z}},
                            {"target", dummy->m_target ? nlohmann::json(dummy->m_target->name()) : nlohmann::json()}};
        }
        if (patrol) out["patrolMoving"] = patrol->isMoving();
        if (learner && learner->target)
            out["learnerToFlag"] =
                Vector3::Distance(learner->transform().position(), learner->target->transform().position());
        if (pushed) out["pushDirection"] = {pushed->dir.x, pushed->dir.y, pushed->dir.z};
        if (slider && slider->XText) out["sliderText"] = slider->XText->text;
        if (testPanel) out["testPanelShown"] = testPanel->activeSelf();
        return out;
    }

private:
    DumpSection dump_{"debug", [this] { return DumpState(); }};
};

GameObject& Prop(PrimitiveType type, const std::string& name, const Vector3& at, const Vector3& size, const Color& c,
                 Transform* parent = nullptr) {
    return kit::Shape(type, name, parent, at, size, c);
}

// The test menu's two sets: the plain boxes, and the same boxes as dark shadow shapes; and the test card.
void PlaceTestMenu(DebugDemoReport& report) {
    GameObject* opaque = GameObject::Create("OpaqueSet");
    GameObject* shadow = GameObject::Create("ShadowSet");
    for (int i = 0; i < 3; ++i) {
        const Vector3 at(-6.0f + 2.0f * static_cast<float>(i), 0.5f, 6);
        Prop(PrimitiveType::Cube, "Box", at, {1, 1, 1}, Color(0.8f, 0.7f, 0.5f), &opaque->transform());
        Prop(PrimitiveType::Cube, "BoxShadow", at, {1, 1, 1}, Color(0.08f, 0.08f, 0.1f), &shadow->transform());
    }
    shadow->SetActive(false);
    GameObject& card = Prop(PrimitiveType::Cube, "TestCard", {0, 3, 10}, {4, 3, 0.1f}, Color::magenta);
    card.SetActive(false);
    auto* menu = GameObject::Create("TestMenu")->AddComponent<TestMenu>();
    menu->opaqueSet = opaque;
    menu->shadowSet = shadow;
    menu->testCard = &card;
    report.menu = menu;
}

void PlaceMovers(DebugDemoReport& report) {
    // The dummy glides between two posts on Space, leaving the game paused.
    GameObject& postA = Prop(PrimitiveType::Cylinder, "PostA", {4, 0.5f, 2}, {0.3f, 0.5f, 0.3f}, Color::red);
    GameObject& postB = Prop(PrimitiveType::Cylinder, "PostB", {8, 0.5f, 6}, {0.3f, 0.5f, 0.3f}, Color::blue);
    GameObject& dummyGo = Prop(PrimitiveType::Capsule, "Dummy", {6, 1, 0}, {0.6f, 1, 0.6f}, Color(0.9f, 0.6f, 0.3f));
    dummyGo.SetActive(false);
    auto* dummy = dummyGo.AddComponent<DummySScript>();
    dummy->target1 = &postA;
    dummy->target2 = &postB;
    dummyGo.SetActive(true);
    report.dummy = dummy;

    // The patroller waits on its path for Space.
    GameObject* path = GameObject::Create("PatrolPath");
    auto* pathManager = path->AddComponent<spline::PathManager>();
    for (const Vector3& p : {Vector3(-8, 0.5f, -2), Vector3(-8, 0.5f, 3), Vector3(-3, 0.5f, 3)})
        GameObject::Create("PatrolPoint", &path->transform())->transform().SetPosition(p);
    GameObject& patroller = Prop(PrimitiveType::Sphere, "Patroller", {-8, 0.5f, -2}, {0.8f, 0.8f, 0.8f}, Color::green);
    patroller.SetActive(false);
    auto* mover = patroller.AddComponent<spline::splineMove>();
    mover->pathContainer = pathManager;
    mover->onStart = false;
    patroller.AddComponent<DebugEnemy>()->spline = mover;
    patroller.SetActive(true);
    report.patrol = mover;

    // The learner walks to its flag without re-aiming; the ball gets one push toward its goal.
    GameObject& flag = Prop(PrimitiveType::Cube, "Flag", {0, 1, -6}, {0.2f, 2, 0.2f}, Color::yellow);
    GameObject& learnerGo = Prop(PrimitiveType::Capsule, "Learner", {-4, 1, -6}, {0.5f, 1, 0.5f}, Color::cyan);
    learnerGo.SetActive(false);
    auto* learner = learnerGo.AddComponent<TestScriptForLearn>();
    learner->target = &flag;
    learner->speed = 1.5f;
    learnerGo.SetActive(true);
    report.learner = learner;

    GameObject& ball = Prop(PrimitiveType::Sphere, "PushedBall", {3, 0.5f, -4}, {1, 1, 1}, Color(0.5f, 0.3f, 0.8f));
    ball.AddComponent<SphereCollider>();
    auto* body = ball.AddComponent<Rigidbody>();
    body->SetMass(1.0f);
    GameObject& goal = Prop(PrimitiveType::Cube, "BallGoal", {7, 0.25f, -4}, {0.5f, 0.5f, 0.5f}, Color::white);
    ball.SetActive(false);
    auto* push = ball.AddComponent<DirectionTest>();
    push->player = &ball.transform();
    push->target = &goal.transform();
    push->rb = body;
    ball.SetActive(true);
    report.pushed = push;

    // A crate falling onto the floor logs what it struck; a ray points the way the camera's stand faces.
    GameObject& crate = Prop(PrimitiveType::Cube, "LoggedCrate", {0, 4, 2}, {1, 1, 1}, Color(0.6f, 0.45f, 0.25f));
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>()->SetMass(5.0f);
    crate.AddComponent<PrintNameOfOtherObjectOnCollision>();
    // A puff where it lands, gone after 3 s.
    crate.AddComponent<hitfx>()->explosion = Prefab{"LandingPuff", [](GameObject& root) {
        GameObject* puff = CreatePrimitive(PrimitiveType::Sphere, "Puff", &root.transform());
        puff->transform().SetLocalScale({1.6f, 0.6f, 1.6f});
        puff->GetComponent<MeshRenderer>()->material().SetColor(Color(0.9f, 0.85f, 0.7f, 1.0f));
    }};
    GameObject::Create("RayStand")->AddComponent<DrawDebugRay>();
    // The time-scale experiment: Space stops time, L brings it back; its cube creeps forward meanwhile.
    GameObject& creeper = Prop(PrimitiveType::Cube, "TimeScaleCube", {-10, 0.25f, -8}, {0.5f, 0.5f, 0.5f}, Color::white);
    creeper.SetActive(false);
    creeper.AddComponent<TimeScaleTesting>()->speed = 0.3f;
    creeper.SetActive(true);
}

void PlaceUi(DebugDemoReport& report) {
    Transform& canvas = kit::MakeCanvas("DebugCanvas");
    ui::RectTransform& sliderRect = kit::MakeRect("Slider", canvas, {-420, -300}, {300, 30});
    sliderRect.gameObject().AddComponent<ui::Image>()->color = Color(1, 1, 1, 0.3f);
    ui::RectTransform& fill = kit::MakeRect("Fill", sliderRect, {0, 0}, {0, 0});
    fill.gameObject().AddComponent<ui::Image>()->color = Color(0.3f, 0.6f, 0.9f, 0.9f);
    fill.gameObject().GetComponent<ui::Image>()->raycastTarget = false;
    auto* slider = sliderRect.gameObject().AddComponent<ui::Slider>();
    slider->fillRect = &fill;
    slider->SetMaxValue(1.0f);
    slider->SetValueWithoutNotify(0.25f);
    ui::Text& value = kit::MakeLabel("SliderValue", canvas, "", {-180, -300}, {200, 40}, 24);
    GameObject* sliderTest = GameObject::Create("SliderTesting");
    sliderTest->SetActive(false);
    auto* sliderTesting = sliderTest->AddComponent<SliderTesting>();
    sliderTesting->slider = slider;
    sliderTesting->XText = &value;
    sliderTest->SetActive(true);
    report.slider = sliderTesting;

    // The test panel the switchboard shows; its quest buttons need the quest managers, absent here.
    GameObject& panel = kit::MakeGroup("TestPanel", canvas, false);
    auto* buttons = panel.AddComponent<TestingScript>();
    const std::pair<const char*, void (TestingScript::*)()> rows[] = {
        {"QUEST DONE", &TestingScript::QuestCompleteOW}, {"SKIP CUT-SCENE", &TestingScript::SkipCutsceneOW},
        {"SKIP TO CALL", &TestingScript::SkipToCallOW},  {"MOVE TO TARGET", &TestingScript::MoveToLocationOW},
        {"CAREER DONE", &TestingScript::QuestCompleteCM}, {"SKIP TALK", &TestingScript::SkipConversation}};
    for (int i = 0; i < 6; ++i) {
        auto fn = rows[i].second;
        kit::MakeButton("Test" + std::to_string(i), panel.transform(), rows[i].first,
                        {520, 250.0f - 70.0f * static_cast<float>(i)}, {220, 60}, kit::Call(buttons, [fn](TestingScript& t) {
                            (t.*fn)();
                        }));
    }
    GameObject* board = GameObject::Create("TQTestingManager");
    board->SetActive(false);
    auto* testing = board->AddComponent<TQTestingManagerScript>();
    testing->enableTesting = true;
    testing->testingObjects.emplace_back(&panel);
    board->SetActive(true);
    report.testPanel = &panel;
}

void BuildDebugDemo() {
    kit::DemoStage(Vector3(0, 9, -18), Vector3(0, 1, 2), Color(0.4f, 0.42f, 0.46f)).camera->farClipPlane = 200.0f;
    Prop(PrimitiveType::Cube, "Floor", {0, -0.5f, 0}, {40, 1, 40}, Color(0.32f, 0.32f, 0.36f)).AddComponent<BoxCollider>();

    auto* report = GameObject::Create("DebugDemoReport")->AddComponent<DebugDemoReport>();
    // The aids that only log or hold fields. The reload key and the log settings stay for the rest of the run,
    // on objects of their own; the fog stays off while the aids are shown.
    GameObject::Create("DebugScript")->AddComponent<DebugScript>();
    GameObject::Create("DebugLogs")->AddComponent<DebugLogsHandler>();
    GameObject* aids = GameObject::Create("DebugAids");
    aids->AddComponent<BackTrace>();
    aids->AddComponent<testfordisable>();
    aids->AddComponent<Testing>();
    aids->AddComponent<NewBehaviourScript>();
    aids->AddComponent<TestingGameVersion>();
    aids->AddComponent<DisableFogOnEnable>();
    PlaceTestMenu(*report);
    PlaceMovers(*report);
    PlaceUi(*report);
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 60, "DebugDemo", BuildDebugDemo);

}  // namespace
}  // namespace content::debug_demo
