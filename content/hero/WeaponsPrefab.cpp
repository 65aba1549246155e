/*
 * Builds the hero's guns, their effects, a practice target and the weapon buttons entirely in
 * code. Builders registered at static initialisation make the prefabs by name, while AddWeapons
 * and WireWeaponButtons work on objects that already exist. AddWeapons has to run on the hero
 * first, because WireWeaponButtons looks up the inventory and HUD updater it adds. MakeGun turns
 * each row of kGuns into one gun, taking the shape from the row and applying the weapons
 * document's entry on top.
 */
#include "content/hero/WeaponsPrefab.h"

#include <string>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "core/BulletLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/CharacterInventory.h"
#include "hero/Health.h"
#include "hero/HealthUIUpdater.h"
#include "hero/InventoryGamePlayUIUpdater.h"
#include "hero/RangedWeapon.h"
#include "hero/ReloadAnimatioCallBack.h"
#include "hero/RpgProjectile.h"
#include "hero/ShooterAbility.h"
#include "hero/TaviroController.h"
#include "hero/WeaponsDocument.h"

namespace content::hero {
namespace {

using namespace engine;

// shopId is both the key looked up in the weapons document and the id stored on the gun. size.z is
// the length along the barrel, and the model, muzzle and grip positions are all derived from it.
struct GunLook {
    const char* shopId;
    const char* name;
    Vector3 size;
    Color color;
};

// The order is the cycling order of the next-weapon button.
const GunLook kGuns[] = {
    {"RF0", "Rifle", {0.08f, 0.12f, 0.8f}, Color(0.2f, 0.2f, 0.22f, 1.0f)},
    {"PS0", "Pistol", {0.06f, 0.12f, 0.3f}, Color(0.3f, 0.3f, 0.32f, 1.0f)},
    {"SG0", "Shotgun", {0.1f, 0.12f, 0.9f}, Color(0.35f, 0.22f, 0.12f, 1.0f)},
    {"RL0", "RocketLauncher", {0.18f, 0.18f, 1.1f}, Color(0.25f, 0.35f, 0.2f, 1.0f)},
    {"SM0", "SMG", {0.07f, 0.14f, 0.45f}, Color(0.15f, 0.15f, 0.18f, 1.0f)},
};

// Puts the primitive on the object itself, not on a child, so the object's own scale sizes it;
// BuildRocket relies on that.
void Mesh(GameObject& go, PrimitiveType type, const Color& color) {
    AddPrimitiveMesh(go, type);
    if (auto* r = go.GetComponent<MeshRenderer>()) r->material().SetColor(color);
}

// Only the Model child is stretched to the gun's size. The muzzle and grip are its siblings under
// the unscaled gun root, so their offsets are not distorted by that scale.
QRV::RangedWeapon* MakeGun(const GunLook& look, Transform& hand, const QRV::WeaponsDocument& doc) {
    GameObject* go = GameObject::Create(look.name, &hand);
    GameObject* model = CreatePrimitive(PrimitiveType::Cube, "Model", &go->transform());
    model->transform().SetLocalScale(look.size);
    // Half the length forward puts the back of the cube at the hand: the rifle's 0.8 gives a
    // centre at 0.4 and a span from 0 to 0.8, where the muzzle sits.
    model->transform().SetLocalPosition({0.0f, 0.0f, look.size.z / 2.0f});
    if (auto* r = model->GetComponent<MeshRenderer>()) r->material().SetColor(look.color);
    auto* gun = go->AddComponent<QRV::RangedWeapon>();
    gun->weaponIdShop = look.shopId;
    // A missing entry only logs. The gun is still built and returned, so the places of the others
    // in the inventory do not shift.
    if (const nlohmann::json* entry = doc.Find(look.shopId))
        QRV::WeaponsDocument::Apply(*entry, *gun);
    else
        Debug::LogWarning(std::string("[hero] weapons document has no '") + look.shopId + "'; its defaults stay");
    GameObject* muzzle = GameObject::Create("Muzzle", &go->transform());
    muzzle->transform().SetLocalPosition({0.0f, 0.0f, look.size.z});
    auto* flash = muzzle->AddComponent<ParticleSystem>();
    // The flash waits until it is played. One play emits for 0.05 s at 200 particles a second,
    // about 10 in all, and the last is gone roughly 0.11 s after the start.
    flash->main.playOnAwake = false;
    flash->main.loop = false;
    flash->main.duration = 0.05f;
    flash->main.startLifetime = 0.06f;
    flash->main.startSpeed = 2.0f;
    flash->main.startSize = 0.15f;
    flash->main.startColor = Color(1.0f, 0.8f, 0.3f, 1.0f);
    flash->emission.rateOverTime = 200.0f;
    gun->muzzleFlash = flash;
    gun->aud = go->AddComponent<AudioSource>();
    gun->aud->clip = AudioClip::Load("enemy_gunshot");
    GameObject* grip = GameObject::Create("LeftHandGrip", &go->transform());
    // At 60% of the length and a little below the barrel: 0.48 forward on the rifle, 0.18 on the
    // pistol. As a child of the gun, the grip moves with it.
    grip->transform().SetLocalPosition({0.0f, -0.05f, look.size.z * 0.6f});
    gun->leftHandIK = &grip->transform();
    // The guns share one hand, so each starts inactive; otherwise all of them would show there at
    // once.
    go->SetActive(false);
    return gun;
}

void BuildTracer(GameObject& root) {
    auto* line = root.AddComponent<LineRenderer>();
    // Two points make a single segment. Its ends are not set here; BulletLine is given the
    // renderer.
    line->SetPositionCount(2);
    line->SetWidth(0.06f, 0.03f);
    line->SetColors(Color(1.0f, 0.9f, 0.5f, 1.0f), Color(1.0f, 0.7f, 0.3f, 0.4f));
    root.AddComponent<BulletLine>()->line = line;
}

void BuildRocket(GameObject& root) {
    Mesh(root, PrimitiveType::Sphere, Color(0.9f, 0.4f, 0.1f, 1.0f));
    root.transform().SetLocalScale({0.25f, 0.25f, 0.25f});
    // Wider than the mesh, so a rocket of 20 m/s cannot slip past a target between two physics steps.
    auto* collider = root.AddComponent<SphereCollider>();
    collider->SetRadius(1.0f);
    // A trigger reports overlaps without a collision response, so the rocket is not pushed off its
    // path by what it touches.
    collider->SetIsTrigger(true);
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(1.0f);
    body->SetUseGravity(false);
    root.AddComponent<QRV::RpgProjectile>();
}

void BuildExplosion(GameObject& root) {
    auto* fx = root.AddComponent<ParticleSystem>();
    fx->main.loop = false;
    fx->main.duration = 0.3f;
    fx->main.startLifetime = 0.8f;
    fx->main.startSpeed = 6.0f;
    fx->main.startSize = 1.0f;
    fx->main.startColor = Color(1.0f, 0.55f, 0.15f, 1.0f);
    fx->emission.rateOverTime = 150.0f;
    fx->shape.shape = ParticleShape::Sphere;
}

void BuildDummy(GameObject& root) {
    auto* capsule = root.AddComponent<CapsuleCollider>();
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.35f);
    // Half the height up, so the capsule spans 0 to 1.8 and the root's origin lies at the feet.
    // The model below uses the same centre, and its 0.7 width scale is twice the collider's
    // radius, so change them together.
    capsule->SetCenter({0.0f, 0.9f, 0.0f});
    GameObject* model = CreatePrimitive(PrimitiveType::Capsule, "Model", &root.transform());
    model->transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    model->transform().SetLocalScale({0.7f, 0.9f, 0.7f});
    if (auto* r = model->GetComponent<MeshRenderer>()) r->material().SetColor(Color(0.85f, 0.75f, 0.45f, 1.0f));
    auto* health = root.AddComponent<QRV::Health>();
    health->maxHealth = kTargetDummyHealth;

    GameObject* canvas = GameObject::CreateWith<ui::RectTransform>("HealthCanvas", &root.transform());
    canvas->AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::WorldSpace;
    canvas->transform().SetLocalPosition({0.0f, 2.2f, 0.0f});
    // At this scale the 100 by 12 bar measures 1 by 0.12 world units, and at a height of 2.2 it
    // clears the capsule's top at 1.8.
    canvas->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    kit::MakeRect("Back", canvas->transform(), {0, 0}, {100, 12}).gameObject().AddComponent<ui::Image>()->color =
        Color(0.1f, 0.1f, 0.1f, 0.8f);
    auto* bar = kit::MakeRect("Bar", canvas->transform(), {0, 0}, {100, 12}).gameObject().AddComponent<ui::Image>();
    bar->color = Color(0.2f, 0.85f, 0.3f, 1.0f);
    // A filled image draws only the share given by its fill amount. Back has the same rectangle
    // and is created first, so it shows through where the bar is not drawn.
    bar->type = ui::ImageType::Filled;
    auto* updater = root.AddComponent<QRV::HealthUIUpdater>();
    updater->health = health;
    updater->healthUI = bar;
}

void BuildWeaponButtons(GameObject& root) {
    // Dereferenced without a check because UiPrefab creates the root with a RectTransform;
    // registering this builder as a plain prefab would break that.
    auto& rt = *root.GetComponent<ui::RectTransform>();
    rt.SetAnchoredPosition({-420, 150});
    rt.SetSizeDelta({300, 180});
    auto& icon = kit::MakeRect("WeaponIcon", root.transform(), {0, 40}, {120, 80}).gameObject();
    icon.AddComponent<ui::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.9f);
    // The handlers are empty because the prefab has no hero to act on. WireWeaponButtons later
    // finds these children and WeaponIcon by name, so a rename has to be made there too.
    kit::MakeButton("PreviousWeapon", root.transform(), "<", {-100, 40}, {70, 70}, [] {});
    kit::MakeButton("NextWeapon", root.transform(), ">", {100, 40}, {70, 70}, [] {});
}

// The lambda runs once during static initialisation; the bool exists only to give it something to
// initialise.
const bool registered = [] {
    ContentRegistry::AddPrefab({"bullet_Trail", BuildTracer});
    ContentRegistry::AddPrefab({"Rpg", BuildRocket});
    ContentRegistry::AddPrefab({"explosion", BuildExplosion});
    ContentRegistry::AddPrefab({std::string(kTargetDummyPrefab), BuildDummy});
    ContentRegistry::AddPrefab(kit::UiPrefab(std::string(kWeaponButtonsPrefab), BuildWeaponButtons));
    return true;
}();

}  // namespace

void AddWeapons(GameObject& body, QRV::TaviroController& controller) {
    GameObject* shoulder = GameObject::Create("RightShoulder", &body.transform());
    shoulder->transform().SetLocalPosition({0.25f, 1.45f, 0.0f});
    // The hand hangs from the shoulder and the guns from the hand, so turning the shoulder swings
    // them all. At rest the hand is at (0.25, 1.3, 0.35) in the body's space.
    GameObject* hand = GameObject::Create("RightHand", &shoulder->transform());
    hand->transform().SetLocalPosition({0.0f, -0.15f, 0.35f});

    auto* shooter = body.AddComponent<QRV::ShooterAbility>();
    shooter->isAbilityActive = true;
    controller.allAbilities.emplace_back(shooter);
    // A controller without an animator skips just the reload callback; the rest of the setup goes
    // on.
    if (controller.mAnimator) controller.mAnimator->AddStateBehaviour<QRV::ReloadAnimatioCallBack>("Reload");

    const QRV::WeaponsDocument doc = QRV::WeaponsDocument::Load();
    auto* inventory = body.AddComponent<QRV::CharacterInventory>();
    // Inventory indices follow kGuns: 0 is the rifle and 4 the SMG.
    for (const GunLook& look : kGuns) inventory->weapons.emplace_back(MakeGun(look, hand->transform(), doc));

    auto* hud = body.AddComponent<QRV::InventoryGamePlayUIUpdater>();
    hud->chInventory = inventory;
    // The updater is initialised when the controller reports completion, not here. The Ref lets
    // the listener do nothing if the updater has been destroyed by then.
    controller.onInitializationComplete.AddListener([ref = Ref<QRV::InventoryGamePlayUIUpdater>(hud)] {
        if (ref) ref->OnInit();
    });
}

void WireWeaponButtons(GameObject& hero, GameObject& buttons) {
    auto* inventory = hero.GetComponent<QRV::CharacterInventory>();
    auto* hud = hero.GetComponent<QRV::InventoryGamePlayUIUpdater>();
    // Checked before anything is bound, so a failure never leaves one button wired and the other
    // not.
    if (!inventory || !hud) {
        Debug::LogError("[hero] WireWeaponButtons needs the placed hero with his weapons; the buttons stay unwired");
        return;
    }
    // A missing child or Button is skipped silently. Clicks hold the inventory through a Ref and
    // do nothing once it is gone. Wire each pair of hero and buttons once: a second pass adds
    // second listeners, and one click would then step two weapons.
    auto bind = [&](const char* name, void (QRV::CharacterInventory::*fn)()) {
        if (Transform* t = buttons.transform().Find(name))
            if (auto* b = t->gameObject().GetComponent<ui::Button>())
                b->onClick.AddListener(kit::Call(inventory, [fn](QRV::CharacterInventory& inv) { (inv.*fn)(); }));
    };
    bind("NextWeapon", &QRV::CharacterInventory::NextWepon);
    bind("PreviousWeapon", &QRV::CharacterInventory::PreviousWeapon);
    if (Transform* icon = buttons.transform().Find("WeaponIcon"))
        if (auto* image = icon->gameObject().GetComponent<ui::Image>()) hud->weaponIcon.emplace_back(image);
    hud->combatSprite.name = "fists";
}

}  // namespace content::hero
