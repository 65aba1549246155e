// People of the sniper missions: "MissionEnemy", a target that patrols a spline path, hears the rifle through its
// alert relay and reacts (the scene sets whether it fires back or flees), and "MissionGunman", who runs to a
// firing point when alerted and kills his list of people in order; "MissionHostage", one of his people (its death
// neither counts nor fails); "MissionHelicopter", which crashes and burns when told; "GlitchOverlay", the red and
// black flash layers of a cut-scene.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/VehicleBody.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "platform/outline/Outline.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/AIAlertSystem.h"
#include "sidegame/AttackPlayerScript.h"
#include "sidegame/CivilianType.h"
#include "sidegame/DestroyHelicopterAfterDelay.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/FlikerEffect.h"
#include "sidegame/GlithEffect.h"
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
    // The aim highlight lightens the body while the scope rests on it.
    root.AddComponent<outline::Outline>();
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

const bool hostage = ContentRegistry::AddPrefab({"MissionHostage", [](GameObject& root) {
    if (auto target = PrefabRegistry::Find("ZombieTarget")) target->build(root);
    if (auto* health = root.GetComponent<EnemyHealthManager>()) {
        health->civilianType = CivilianType::Helper;
        health->destroyOnKill = false;
    }
    for (auto* renderer : root.GetComponentsInChildren<MeshRenderer>()) renderer->material().SetColor("_Color", Color(0.85f, 0.8f, 0.6f, 1));
}});

const bool helicopter = ContentRegistry::AddPrefab({"MissionHelicopter", [](GameObject& root) {
    VehicleLook look;
    look.shape = VehicleShape::Helicopter;
    look.paint = Color(0.2f, 0.22f, 0.2f, 1);
    look.size = {2.2f, 1.6f, 8.0f};
    look.bodyY = 0.0f;
    BuildVehicleBody(root, look);
    root.AddComponent<BoxCollider>()->SetSize({2.2f, 1.6f, 6.0f});
    GameObject* fire = CreatePrimitive(PrimitiveType::Sphere, "Explosion", &root.transform());
    fire->transform().SetLocalScale({4, 4, 4});
    if (auto* r = fire->GetComponent<MeshRenderer>()) r->material().SetColor("_Color", Color(1.0f, 0.45f, 0.1f, 1));
    fire->AddComponent<FlikerEffect>();
    fire->SetActive(false);
    auto* crash = root.AddComponent<DestroyHelicopterAfterDelay>();
    crash->obj = &root;
    crash->explosion = fire;
}});

const bool glitch = ContentRegistry::AddPrefab(kit::CanvasPrefab("GlitchOverlay", 7, [](ui::CanvasGroup& canvas) {
    canvas.interactable = canvas.blocksRaycasts = false;
    auto* effect = canvas.gameObject().AddComponent<GlithEffect>();
    ui::Image& red = kit::MakePanel("Red", canvas.transform(), Color(0.9f, 0.05f, 0.05f, 0.3f), false);
    ui::Image& black = kit::MakePanel("Black", canvas.transform(), Color(0, 0, 0, 0.45f), false);
    red.raycastTarget = black.raycastTarget = false;
    effect->red = &red.gameObject();
    effect->black = &black.gameObject();
}));

}  // namespace
}  // namespace content::sidegame
