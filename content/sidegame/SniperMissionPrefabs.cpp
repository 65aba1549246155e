// People of the sniper missions: "MissionEnemy", a target that patrols a spline path, hears the rifle through its
// alert relay and reacts (the scene sets whether it fires back or flees), and "MissionGunman", who runs to a
// firing point when alerted and kills his list of people in order.
#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/AIAlertSystem.h"
#include "sidegame/AttackPlayerScript.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/Mission2EnemyBehaviour.h"
#include "sidegame/OffscreenIndicatorEnemies.h"

namespace content::sidegame {
namespace {

using namespace engine;

// The shot target's body (bones, ragdoll, health), recoloured.
void Body(GameObject& root, Color color) {
    if (auto target = PrefabRegistry::Find("ZombieTarget")) target->build(root);
    if (auto* health = root.GetComponent<EnemyHealthManager>()) health->destroyOnKill = false;
    for (auto* renderer : root.GetComponentsInChildren<MeshRenderer>()) renderer->material().SetColor("_Color", color);
    GameObject* flash = CreatePrimitive(PrimitiveType::Sphere, "MuzzleFlash", &root.transform());
    flash->transform().SetLocalPosition({0.35f, 1.3f, 0.4f});
    flash->transform().SetLocalScale({0.15f, 0.15f, 0.15f});
    if (auto* r = flash->GetComponent<MeshRenderer>()) r->material().SetColor("_Color", Color::yellow);
    flash->SetActive(false);
}

const bool enemy = ContentRegistry::AddPrefab({"MissionEnemy", [](GameObject& root) {
    Body(root, Color(0.75f, 0.25f, 0.2f, 1.0f));
    root.AddComponent<AIAlertSystem>();
    root.AddComponent<OffscreenIndicatorEnemies>();
    auto* move = root.AddComponent<spline::splineMove>();
    move->speed = 1.2f;
    auto* attack = root.AddComponent<AttackPlayerScript>();
    attack->move = move;
    if (Transform* flash = root.transform().Find("MuzzleFlash")) attack->muzzleFlash = &flash->gameObject();
}});

const bool gunman = ContentRegistry::AddPrefab({"MissionGunman", [](GameObject& root) {
    Body(root, Color(0.25f, 0.25f, 0.25f, 1.0f));
    root.AddComponent<AIAlertSystem>();
    root.AddComponent<spline::splineMove>()->onStart = false;
    auto* behaviour = root.AddComponent<Mission2EnemyBehaviour>();
    if (Transform* flash = root.transform().Find("MuzzleFlash")) behaviour->muzzleFlash = &flash->gameObject();
}});

}  // namespace
}  // namespace content::sidegame
