// "Pedestrian", the traffic package's pooled street pedestrian: tagged "NPC", a figure of one of the pedestrian builds, an agent on the
// "Pedestrian" area with the package's walking, an animator with the kill states ("NPCDie", "SpecialKill",
// "death"), a death sound, the melee hit reaction and a "Human" trigger that keeps others from being placed
// beside it. It is built inactive: the spawner places it.
#include "city/DestroyablePedestrian.h"
#include "city/MeleeAttackHitEffetAndParticles.h"
#include "city/RagdollActivator.h"
#include "content/ContentRegistry.h"
#include "content/city/RagdollFigure.h"
#include "content/city/TrafficPrefabs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "hero/I_Am_NPC.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/traffic/PedestrianWalker.h"

namespace content::city {
namespace {

using namespace engine;

constexpr int kIgnoreRaycastLayer = 2;

Prefab Blood() {
    return {"PedestrianBlood", [](GameObject& root) {
                GameObject* drop = CreatePrimitive(PrimitiveType::Sphere, "Drop", &root.transform());
                drop->transform().SetLocalScale({0.25f, 0.25f, 0.25f});
                if (auto* m = drop->GetComponent<MeshRenderer>()) m->material().SetColor(Color(0.6f, 0.02f, 0.02f, 1.0f));
                if (auto* c = drop->GetComponent<Collider>()) c->SetEnabled(false);
            }};
}

void BuildPedestrian(GameObject& root) {
    root.SetTag("NPC");
    auto* capsule = root.AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0.0f, 0.9f, 0.0f});

    // The look: one of the pedestrian builds in a shirt of the street's colours, posed by the animator's clips.
    static const char* const builds[] = {"models/pedestrian_slim", "models/pedestrian_broad", "models/pedestrian_short"};
    static const Color shirts[] = {{0.8f, 0.3f, 0.2f, 1.0f}, {0.2f, 0.5f, 0.8f, 1.0f}, {0.3f, 0.7f, 0.35f, 1.0f},
                                   {0.85f, 0.75f, 0.3f, 1.0f}, {0.55f, 0.35f, 0.7f, 1.0f}};
    FigureModel look = FigureModel::Load(builds[Random::Range(0, 3)]);
    look.torso = shirts[Random::Range(0, 5)];
    // Whether the pedestrian is seen far off, where the clean-up asks, is the far shape's to say.
    const RagdollFigure body = BuildRagdollFigure(root, look, {0.35f, 1.8f, 60.0f});

    GameObject* human = GameObject::Create("HumanMarker", &root.transform());
    human->SetTag(kHumanTag);
    human->SetLayer(kIgnoreRaycastLayer);
    auto* marker = human->AddComponent<SphereCollider>();
    marker->SetIsTrigger(true);
    marker->SetRadius(0.5f);
    marker->SetCenter({0.0f, 0.9f, 0.0f});

    // A body of its own (kinematic while it walks), so a kick can throw it and the tornado carry it.
    root.AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->radius = 0.35f;
    agent->height = 1.8f;
    const int area = NavAreas::IndexOf(traffic::PedestrianWalker::kAreaName);
    if (area >= 0) agent->areaMask = 1 << area;
    auto* walker = root.AddComponent<traffic::PedestrianWalker>();
    walker->agent = agent;
    root.AddComponent<Animator>("animators/pedestrian");
    auto* death = root.AddComponent<AudioSource>();
    death->clip = AudioClip::Load(Random::value() < 0.5f ? "death_male_1" : "death_female_1");
    death->playOnAwake = false;
    // The pedestrian comes first: attackers take the first damage receiver on the object, and the melee
    // reaction is the pedestrian's to run.
    auto* pedestrian = root.AddComponent<DestroyablePedestrian>();
    pedestrian->human = true;
    pedestrian->myBody = body.farShape;
    auto* melee = root.AddComponent<MeleeAttackHitEffetAndParticles>();
    melee->bloodParticles = Blood();
    melee->clips = {AudioClip::Load("vehicle_collision")};
    root.AddComponent<I_Am_NPC>()->DG = pedestrian;
    root.AddComponent<ragdoll::RagdollController>()->bones = {body.body};
    root.AddComponent<RagdollActivator>()->componentsToDisable = {walker};
    root.SetActive(false);
}

const bool registered = ContentRegistry::AddPrefab({kPedestrianPrefab, BuildPedestrian});

}  // namespace
}  // namespace content::city
