// "PhysicsDemo": a block of buildings on a street grid, crates falling onto the road, a car that drives off
// and brakes, and a walker that crosses the block on the navigation mesh, seen from above the street corner.
// Each body draws as a child mesh, so the colliders keep their own sizes.
#include "content/ContentRegistry.h"
#include "content/kit/SceneShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"

namespace content {
namespace {

using namespace engine;

// Bakes the block once everything is awake, then sends the walker across it.
class DemoDirector : public MonoBehaviour {
public:
    Ref<NavMeshAgent> walker;
    void Start() override {
        if (!NavMesh::Build()) return;
        if (NavMeshAgent* a = walker.get()) {
            a->Warp(a->transform().position());
            a->SetDestination(Vector3(22, 0, 22));
        }
    }
};

// Drives for three seconds, then holds the brakes.
class DemoDriver : public MonoBehaviour {
public:
    std::vector<Ref<WheelCollider>> wheels;
    void FixedUpdate() override {
        const bool driving = Time::time() < 3.0f;
        for (std::size_t i = 0; i < wheels.size(); ++i)
            if (WheelCollider* w = wheels[i].get()) {
                w->motorTorque = driving && i >= 2 ? 1200.0f : 0.0f;
                w->brakeTorque = driving ? 0.0f : 3000.0f;
            }
    }
};

void Look(GameObject& owner, PrimitiveType shape, const Vector3& scale, const Color& color,
          const Vector3& offset = Vector3::zero) {
    GameObject* mesh = CreatePrimitive(shape, "Mesh", &owner.transform());
    mesh->transform().SetLocalPosition(offset);
    mesh->transform().SetLocalScale(scale);
    mesh->GetComponent<MeshRenderer>()->material().SetColor(color);
}

GameObject* Block(const char* name, const Vector3& at, const Vector3& size, int area, const Color& color) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    go->AddComponent<BoxCollider>()->SetSize(size);
    go->AddComponent<NavMeshSource>()->area = area;
    Look(*go, PrimitiveType::Cube, size, color);
    return go;
}

void BuildPhysicsDemo() {
    const kit::Stage stage = kit::DemoStage(Vector3(0, 38, -46), Vector3(0, 0, -2), Color(0.35f, 0.37f, 0.42f));
    stage.camera->fieldOfView = 60.0f;
    stage.camera->farClipPlane = 300.0f;
    stage.sun->intensity = 0.9f;

    Block("Ground", {0, -0.5f, 0}, {80, 1, 80}, NavAreas::kWalkable, Color(0.3f, 0.32f, 0.3f));
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z)
            if (x != 0 || z != 0)
                Block("Building", {x * 16.0f, 6.0f, z * 16.0f}, {8, 12, 8}, NavAreas::kNotWalkable,
                      Color(0.62f, 0.58f, 0.52f));
    for (int i = 0; i < 6; ++i) {
        GameObject* crate = GameObject::Create("Crate");
        crate->transform().SetPosition(Vector3(-4.0f + i * 1.6f, 4.0f + i * 1.2f, 8.0f));
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Rigidbody>()->SetMass(20.0f);
        Look(*crate, PrimitiveType::Cube, Vector3::one, Color(0.75f, 0.5f, 0.2f));
    }
    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition(Vector3(-30, 1.0f, -8));
    car->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
    Look(*car, PrimitiveType::Cube, {2, 1, 4}, Color(0.85f, 0.15f, 0.15f));
    auto* body = car->AddComponent<Rigidbody>();
    body->SetMass(1200.0f);
    body->SetCenterOfMass({0, -0.3f, 0});
    auto* driver = car->AddComponent<DemoDriver>();
    for (int w = 0; w < 4; ++w) {
        GameObject* wheel = GameObject::Create(w < 2 ? "FrontWheel" : "RearWheel", &car->transform());
        wheel->transform().SetLocalPosition({(w & 1) ? 0.9f : -0.9f, -0.3f, w < 2 ? 1.4f : -1.4f});
        auto* wc = wheel->AddComponent<WheelCollider>();
        wc->radius = 0.35f;
        driver->wheels.emplace_back(wc);
    }
    GameObject* walker = GameObject::Create("Walker");
    walker->transform().SetPosition(Vector3(-22, 0, -22));
    // The agent stands on its feet: the body's centre is a metre up.
    Look(*walker, PrimitiveType::Capsule, Vector3::one, Color(0.2f, 0.55f, 0.9f), {0, 1, 0});
    auto* agent = walker->AddComponent<NavMeshAgent>();
    agent->stoppingDistance = 0.5f;
    GameObject::Create("Director")->AddComponent<DemoDirector>()->walker = agent;
}

const bool registered = ContentRegistry::AddScene(order::kDemos, "PhysicsDemo", BuildPhysicsDemo);

}  // namespace
}  // namespace content
