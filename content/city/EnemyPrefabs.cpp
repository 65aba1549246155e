// The humanoid enemies: "Gangster" (counted by its synchronizer), "Gangster2" (the second gang, counted apart),
// "GangLeader" (tougher, reported by name) and "PoliceOfficer" (armed police). Each has a capsule body tagged
// "Enemy", a limbed figure (a gang member in its gang's jacket, or an officer) whose clips follow the AI's
// flags, an agent, a head for the sight line, one or two guns with a muzzle flash and a tracer, blood, the
// melee hit reaction, an overhead arrow and an off-screen marker target. "EnemySpawn" places a gangster at
// every spawn point of the layout's gang hangouts. Also "EnemyTracer", "EnemyContainer" and "EnemyArrow".
#include <optional>

#include "city/ArrowLookAtEnemy.h"
#include "city/CustomBulletScript.h"
#include "city/DestroyEnemy.h"
#include "city/EnemyArrow.h"
#include "city/EnemyContainer.h"
#include "city/HumanoidAi.h"
#include "city/MeleeAttackHitEffetAndParticles.h"
#include "city/RagdollActivator.h"
#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "content/city/EnemyPrefabs.h"
#include "content/city/RagdollFigure.h"
#include "content/kit/UiKit.h"
#include "core/SpawnPickupsOnDeath.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "hero/I_Am_Enemy.h"
#include "platform/hudmarker/HudMarkerTarget.h"
#include "platform/questsync/DataSynchronizer.h"
#include "platform/ragdoll/RagdollController.h"

namespace content::city {

engine::GameObject* EnemyPart(engine::PrimitiveType type, const char* name, engine::Transform& parent,
                              const engine::Vector3& at, const engine::Vector3& scale, const engine::Color& colour) {
    engine::GameObject* go = engine::CreatePrimitive(type, name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(scale);
    if (auto* c = go->GetComponent<engine::Collider>()) c->SetEnabled(false);
    if (auto* m = go->GetComponent<engine::MeshRenderer>()) m->material().SetColor(colour);
    return go;
}

namespace {

using namespace engine;

Prefab Blood() {
    return {"EnemyBlood", [](GameObject& root) {
                EnemyPart(PrimitiveType::Sphere, "Drop", root.transform(), {}, {0.3f, 0.3f, 0.3f},
                          {0.6f, 0.02f, 0.02f, 1.0f});
            }};
}

void BuildTracer(GameObject& root) {
    EnemyPart(PrimitiveType::Cube, "Streak", root.transform(), {}, {0.05f, 0.05f, 0.6f}, {1.0f, 0.85f, 0.3f, 1.0f});
    root.AddComponent<CustomBulletScript>()->speed = 60.0f;
}

struct Kind {
    HumanoidAi::HumanoidAIType type;
    int health;
    int guns;
    bool cop;
    bool synchronizer;
    const char* model;
    std::optional<Color> jacket;  // a gang's own colour over the model's
};

void BuildEnemy(GameObject& root, const Kind& kind) {
    root.SetTag(kEnemyTag);
    auto* capsule = root.AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.9f);
    capsule->SetCenter({0.0f, 0.95f, 0.0f});
    FigureModel model = FigureModel::Load(kind.model);
    if (kind.jacket) model.torso = model.arms = *kind.jacket;
    const RagdollFigure figure = BuildRagdollFigure(root, model, {0.4f, 1.9f, 70.0f});
    Transform& look = *figure.body;
    Transform& carried = figure.figure ? *figure.figure : look;
    GameObject* head = GameObject::Create("Head", &root.transform());
    head->transform().SetLocalPosition({0.0f, 1.7f, 0.3f});

    // A body of its own (kinematic while it walks), so a kick can throw it and the tornado carry it.
    root.AddComponent<Rigidbody>()->SetIsKinematic(true);
    root.AddComponent<I_Am_Enemy>();
    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->radius = 0.4f;
    agent->height = 1.9f;
    agent->speed = 3.0f;
    agent->stoppingDistance = 4.0f;
    auto* gun = root.AddComponent<AudioSource>();
    gun->clip = AudioClip::Load("enemy_gunshot");
    gun->playOnAwake = false;

    auto* ai = root.AddComponent<HumanoidAi>();
    ai->m_AiType = kind.type;
    ai->totalHealth = kind.health;
    ai->isCop = kind.cop;
    ai->animType = Enemy::AnimationType::Generic;
    // The figure's clips follow the AI's idle, walk, shoot and dead flags.
    ai->animMechanim = root.AddComponent<Animator>("animators/enemy");
    ai->head = &head->transform();
    ai->agent = agent;
    ai->audS = gun;
    ai->bullet = {kEnemyTracerPrefab, BuildTracer};
    ai->bloodParticle = Blood();
    ai->bloodParticlePosition = &head->transform();
    if (!kind.cop) root.AddComponent<SpawnPickupsOnDeath>();  // the designers' death hook of a gang member
    for (int g = 0; g < kind.guns; ++g) {
        const float side = kind.guns == 1 ? 0.45f : (g == 0 ? 0.45f : -0.45f);
        GameObject* weapon = EnemyPart(PrimitiveType::Cube, "Gun", carried, {side, 1.25f, 0.45f},
                                       {0.1f, 0.12f, 0.5f}, {0.1f, 0.1f, 0.1f, 1.0f});
        GameObject* spawn = GameObject::Create("BulletSpawn", &weapon->transform());
        spawn->transform().SetLocalPosition({0.0f, 0.0f, 0.6f});
        GameObject* flash = EnemyPart(PrimitiveType::Sphere, "MuzzleFlash", weapon->transform(), {0.0f, 0.0f, 0.7f},
                                      {1.2f, 1.2f, 0.5f}, {1.0f, 0.8f, 0.2f, 1.0f});
        flash->SetActive(false);
        ai->bulletSpwnPoint.emplace_back(&spawn->transform());
        ai->muzzleFlash.emplace_back(&flash->transform());
    }
    // The health bar over the head: a world-space slider the enemy fills with its health.
    GameObject* canvas = GameObject::CreateWith<ui::RectTransform>("HealthBar", &root.transform());
    canvas->AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::WorldSpace;
    canvas->transform().SetLocalPosition({0.0f, 2.15f, 0.0f});
    canvas->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    kit::MakeRect("Back", canvas->transform(), {0, 0}, {90, 10}).gameObject().AddComponent<ui::Image>()->color =
        Color(0.1f, 0.1f, 0.1f, 0.8f);
    ui::RectTransform& fill = kit::MakeRect("Fill", canvas->transform(), {0, 0}, {90, 10});
    auto* fillImage = fill.gameObject().AddComponent<ui::Image>();
    fillImage->color = Color(0.85f, 0.15f, 0.1f, 1.0f);
    fillImage->raycastTarget = false;
    auto* slider = canvas->AddComponent<ui::Slider>();
    slider->fillRect = &fill;
    slider->SetInteractable(false);
    ai->healthSlider = slider;
    ai->bar = canvas;
    GameObject* arrow = EnemyPart(PrimitiveType::Cube, "Arrow", root.transform(), {0.0f, 2.4f, 0.0f},
                                  {0.25f, 0.25f, 0.25f}, {0.9f, 0.1f, 0.1f, 1.0f});
    arrow->AddComponent<EnemyArrow>();
    GameObject::Create("OffscreenTarget", &root.transform())->AddComponent<platform::hudmarker::HudMarkerTarget>();
    auto* melee = root.AddComponent<MeleeAttackHitEffetAndParticles>();
    melee->bloodParticles = Blood();
    melee->clips = {AudioClip::Load("vehicle_collision")};
    auto* ragdoll = root.AddComponent<ragdoll::RagdollController>();
    ragdoll->bones = {&look};
    auto* activator = root.AddComponent<RagdollActivator>();
    activator->isEnemyAI = true;
    activator->componentsToDisable = {ai, melee};
    if (kind.synchronizer) {
        auto* sync = root.AddComponent<questsync::DataSynchronizer>();
        sync->variableName = kind.type == HumanoidAi::HumanoidAIType::GANGSTER2 ? "KilledGangsters2" : "KilledGangsters";
    }
}

const Kind kGangster{HumanoidAi::HumanoidAIType::GANGSTER, 100, 1, false, true, "models/gang_member", std::nullopt};
const Kind kGangster2{HumanoidAi::HumanoidAIType::GANGSTER2, 100, 1, false, true, "models/gang_member",
                      Color(0.45f, 0.2f, 0.55f, 1.0f)};
const Kind kLeader{HumanoidAi::HumanoidAIType::LEADER, 300, 2, false, false, "models/gang_member",
                   Color(0.7f, 0.1f, 0.1f, 1.0f)};
const Kind kPolice{HumanoidAi::HumanoidAIType::GANGSTER, 100, 1, true, false, "models/police_officer", std::nullopt};

void BuildContainer(GameObject& root) {
    auto* container = root.AddComponent<EnemyContainer>();
    container->enemies = {{kGangsterPrefab, [](GameObject& r) { BuildEnemy(r, kGangster); }},
                          {kGangster2Prefab, [](GameObject& r) { BuildEnemy(r, kGangster2); }},
                          {kLeaderPrefab, [](GameObject& r) { BuildEnemy(r, kLeader); }}};
}

void BuildArrow(GameObject& root) {
    EnemyPart(PrimitiveType::Cube, "Shaft", root.transform(), {0.0f, 0.0f, 0.3f}, {0.15f, 0.15f, 0.6f},
              {1.0f, 0.3f, 0.1f, 1.0f});
    EnemyPart(PrimitiveType::Sphere, "Tip", root.transform(), {0.0f, 0.0f, 0.7f}, {0.3f, 0.3f, 0.3f},
              {1.0f, 0.3f, 0.1f, 1.0f});
    root.AddComponent<ArrowLookAtEnemy>();
}

// A gangster the traffic spawner sends into the street: it goes again once far from the player and unseen.
void BuildStreetGangster(GameObject& root) {
    BuildEnemy(root, kGangster);
    auto* despawn = root.AddComponent<DestroyEnemy>();
    despawn->human = true;
    // Seen far off is the far shape's to say, as for the pedestrians.
    if (Transform* far = root.transform().Find("Body/Figure/FarShape")) despawn->myBody = far->gameObject().GetComponent<MeshRenderer>();
}

const bool registered = ContentRegistry::AddPrefab({kStreetGangsterPrefab, BuildStreetGangster}) &&
                        ContentRegistry::AddPrefab({kGangsterPrefab, [](GameObject& r) { BuildEnemy(r, kGangster); }}) &&
                        ContentRegistry::AddPrefab({kGangster2Prefab, [](GameObject& r) { BuildEnemy(r, kGangster2); }}) &&
                        ContentRegistry::AddPrefab({kLeaderPrefab, [](GameObject& r) { BuildEnemy(r, kLeader); }}) &&
                        ContentRegistry::AddPrefab({kPoliceOfficerPrefab, [](GameObject& r) { BuildEnemy(r, kPolice); }}) &&
                        ContentRegistry::AddPrefab({kinds::kEnemySpawn, [](GameObject& r) { BuildEnemy(r, kGangster); }}) &&
                        ContentRegistry::AddPrefab({kEnemyTracerPrefab, BuildTracer}) &&
                        ContentRegistry::AddPrefab({kEnemyContainerPrefab, BuildContainer}) &&
                        ContentRegistry::AddPrefab({kEnemyArrowPrefab, BuildArrow});

}  // namespace
}  // namespace content::city
