/*
 * Builds the hero's body and his orbit camera through two prefab builders that register themselves
 * during static initialisation, and joins the two objects once a scene has placed them. BuildBody
 * adds the physics, animator and health first, then the controller that points at them, and then
 * the abilities, because the helpers need a finished controller to attach to. The abilities meet
 * in the controller's allAbilities list, so the order of calls in BuildBody is the order of that
 * list. The camera and the body are built apart and hold no reference to each other until
 * WireHeroCamera runs. BuildRope is open to other bodies as well.
 */
#include "content/hero/HeroPrefab.h"

#include "content/ContentRegistry.h"
#include "content/hero/CombatPrefab.h"
#include "content/hero/PowersPrefab.h"
#include "content/hero/WeaponsPrefab.h"

#include <string>

#include "core/ItemType.h"
#include "core/PickItemManager.h"
#include "core/PickableItem.h"
#include "core/TQConstants.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigurePose.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "hero/AirborneAbility.h"
#include "hero/CameraValues.h"
#include "hero/ChangeCameraFOVDuringSprint.h"
#include "hero/CharacterInput.h"
#include "hero/CheckGrounded.h"
#include "hero/ClimbingSensors.h"
#include "hero/FlyingAbility.h"
#include "hero/FlyingRopeAnimation.h"
#include "hero/FreeMovementAbility.h"
#include "hero/GlidingCompleted.h"
#include "hero/HandleGamePlayButtons.h"
#include "hero/Health.h"
#include "hero/HealthUIUpdater.h"
#include "hero/HelperCameraScript.h"
#include "hero/JumpAbility.h"
#include "hero/KeepPlayerGrounded.h"
#include "hero/Rope.h"
#include "hero/RopeClimbingAbility.h"
#include "hero/StrafeMovementAbility.h"
#include "hero/TaviroCamera.h"
#include "hero/TaviroController.h"
#include "platform/shooterkit/ShooterKit.h"

namespace content::hero {
namespace {

using namespace engine;

// BuildBody sets the capsule's centre at half this height, 0.9, so the body's origin lies at the
// hero's feet. Heights such as the sensor points and the camera pivot are counted from there.
constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.35f;
constexpr float kMass = 70.0f;
// In the body's space. The hook and the rope line both start here, so moving it moves the two
// together.
const Vector3 kRopeHand{0.35f, 1.3f, 0.2f};
// The wall probes: a wall is one both hit; the top edge is reached when only the lower one does.
constexpr float kSensorTop = 1.7f;
constexpr float kSensorBottom = 0.6f;
// Counted from the body's axis, where both sensor points sit. With a capsule radius of 0.35, about
// 0.65 of the probe reaches past the hero's own surface.
constexpr float kSensorLength = 1.0f;
constexpr float kFlyingSpeed = 12.0f;
constexpr float kUpDownSpeed = 6.0f;
// The camera orbits round the hero's chest, not his feet.
constexpr float kCameraPivot = 1.0f;
// Degrees per unit of look input and physics step. Steering on foot turns the camera four times as fast, so
// the side keys make a run curve (about 120 degrees a second) rather than spin on the spot.
constexpr float kYawSensitivity = 0.6f;
constexpr float kPitchSensitivity = 1.0f;

// Adds an ability to the body, marks it active and appends it to the controller's list. The list
// keeps the order of the calls, so moving a call to this helper changes the ability's place in the
// controller.
template <class T>
T* Ability(GameObject& body, QRV::TaviroController& controller) {
    T* ability = body.AddComponent<T>();
    ability->isAbilityActive = true;
    controller.allAbilities.emplace_back(ability);
    return ability;
}

// The street pickups' collector with the shooter kit's inventory (a locked gun and a locked bat), its health
// and item switcher.
void AddPickupKit(GameObject& body) {
    auto* inventory = body.AddComponent<shooter_kit::Inventory>();
    body.AddComponent<shooter_kit::ItemSwitcher>();
    body.AddComponent<shooter_kit::Health>();
    GameObject* ump = GameObject::Create("UMP", &body.transform());
    ump->AddComponent<PickableItem>()->itemType = ItemType::UMP;
    ump->AddComponent<shooter_kit::Gun>()->switchId = 1;
    GameObject* bat = GameObject::Create("BaseBallBat", &body.transform());
    bat->AddComponent<PickableItem>()->itemType = ItemType::BaseBallBat;
    bat->AddComponent<shooter_kit::MeleeWeapon>()->switchId = 2;
    // The items stand in the order of their switch ids: the gun has id 1 and comes first, the bat
    // has id 2 and comes second.
    inventory->items = {ump, bat};
    body.AddComponent<PickItemManager>();
}

// An effect object, hidden until an ability shows it.
GameObject* Effect(const char* name, Transform& parent, const Vector3& at, const Color& color, float rate) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startSpeed = 2.0f;
    ps->main.startLifetime = 0.6f;
    ps->main.startSize = 0.25f;
    ps->main.startColor = color;
    // The rate times the lifetime of 0.6 gives the steady number of particles: 40 a second for the
    // glide keeps about 24 alive, 80 for the landing about 48.
    ps->emission.rateOverTime = rate;
    go->SetActive(false);
    return go;
}

// The rope, the wall and the air, after the ground abilities in the controller's order.
void AddTraversal(GameObject& body, QRV::TaviroController& controller, Animator& animator) {
    // The sensors are made before the rope ability because it takes a pointer to them. Their two
    // points are children of the body, so the probes move and turn with the hero.
    auto* sensors = body.AddComponent<QRV::ClimbingSensors>();
    GameObject* top = GameObject::Create("SensorTop", &body.transform());
    top->transform().SetLocalPosition({0.0f, kSensorTop, 0.0f});
    GameObject* bottom = GameObject::Create("SensorBottom", &body.transform());
    bottom->transform().SetLocalPosition({0.0f, kSensorBottom, 0.0f});
    sensors->TopPoint = &top->transform();
    sensors->BottomPoint = &bottom->transform();
    sensors->playerTransform = &body.transform();
    sensors->RaycastLength = kSensorLength;

    auto* rope = Ability<QRV::RopeClimbingAbility>(body, controller);
    rope->actualRope = BuildRope(body, kRopeHand);
    rope->climbingSensor = sensors;
    // The capsule's radius plus a small gap, 0.35 + 0.05 = 0.40. An offset below the radius would
    // put the capsule inside the wall.
    rope->wallOffset = kRadius + 0.05f;
    rope->ropeExpandTime = 0.2f;
    rope->ropeStaraighteningTime = 0.2f;

    auto* airborne = Ability<QRV::AirborneAbility>(body, controller);
    airborne->particles = Effect("GlideEffect", body.transform(), {0.0f, 1.0f, -0.3f}, Color(0.8f, 0.9f, 1.0f, 0.6f), 40.0f);
    auto* flying = Ability<QRV::FlyingAbility>(body, controller);
    flying->flyingMovementSpeed = kFlyingSpeed;
    flying->upDownSpeed = kUpDownSpeed;

    controller.particle = Effect("LandingEffect", body.transform(), {0.0f, 0.1f, 0.0f}, Color(0.9f, 0.85f, 0.7f, 0.8f), 80.0f);
    // Behaviours are attached by state name, so both strings must match the names of states in the
    // hero's animator; renaming a state there means changing it here too.
    animator.AddStateBehaviour<QRV::GlidingCompleted>("GlideLanding");
    animator.AddStateBehaviour<QRV::FlyingRopeAnimation>("rope_Flying");
}

// Assembles the hero in dependency order: the components the controller points at, the controller
// itself, the abilities and weapons, and last the visible figure with what is bound to it. The
// camera references stay unset here.
void BuildBody(GameObject& body) {
    body.SetTag(TQConstants::PLAYER_TAG);
    auto* capsule = body.AddComponent<CapsuleCollider>();
    capsule->SetHeight(kHeight);
    capsule->SetRadius(kRadius);
    capsule->SetCenter({0.0f, kHeight / 2.0f, 0.0f});
    auto* rb = body.AddComponent<Rigidbody>();
    rb->SetMass(kMass);
    // Contacts must not tip or spin the capsule, so physics may move the body but not rotate it;
    // turning is left to scripts.
    rb->SetConstraints(FreezeRotation);
    auto* animator = body.AddComponent<Animator>("animators/hero");
    // Root motion reaches the body only through the abilities, which turn it into velocity.
    animator->applyRootMotion = false;
    auto* health = body.AddComponent<QRV::Health>();
    health->maxHealth = kHeroStartHealth;
    health->anim = animator;
    body.AddComponent<QRV::HealthUIUpdater>();

    auto* controller = body.AddComponent<QRV::TaviroController>();
    controller->playerHealth = health;
    controller->mTransform = &body.transform();
    controller->mRidibody = rb;
    controller->mAnimator = animator;
    body.AddComponent<QRV::CharacterInput>()->playerController = controller;
    body.AddComponent<QRV::KeepPlayerGrounded>();

    // The ground check is added first and so stands ahead of movement and jumping in the
    // controller's list. Keep it there when inserting an ability.
    Ability<QRV::CheckGrounded>(body, *controller);
    Ability<QRV::FreeMovementAbility>(body, *controller);
    Ability<QRV::StrafeMovementAbility>(body, *controller);
    Ability<QRV::JumpAbility>(body, *controller);
    AddTraversal(body, *controller, *animator);
    AddCloseCombat(body, *controller);
    AddWeapons(body, *controller);
    AddMeleeWeapons(body);
    body.AddComponent<QRV::HandleGamePlayButtons>();
    AddPickupKit(body);

    // The body the player sees: a figure of parts posed from the animator's clips (hidden while driving).
    GameObject* model = GameObject::Create("Model", &body.transform());
    const FigureBuild figure = BuildFigure(*model, FigureModel::Load("models/hero_classic"));
    model->AddComponent<FigurePose>();
    AddPowers(body, *controller);
    // Both bindings need the figure's root, so they cannot move above BuildFigure.
    BindHitboxesToFigure(body, *figure.root);
    BindSuitToFigure(body, *figure.root);
}

// Sets up the rig and its framing but not whom it follows: target and controller are filled in by
// WireHeroCamera.
void BuildCamera(GameObject& camera) {
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    auto* rig = camera.AddComponent<QRV::TaviroCamera>();
    rig->offSetPlayerPivot = kCameraPivot;
    rig->xMouseSensitivity = kYawSensitivity;
    rig->yMouseSensitivity = kPitchSensitivity;
    rig->cameraValues = QRV::CameraValues::Asset();
    auto* framing = camera.AddComponent<QRV::ChangeCameraFOVDuringSprint>();
    // The two offsets share the height of 1.2 and differ in depth, 5.0 for flying and 5.5 for
    // gliding.
    framing->targetFlyingOffset = {0.0f, 1.2f, 5.0f};
    framing->targetGlidingOffset = {0.0f, 1.2f, 5.5f};
    camera.AddComponent<QRV::HelperCameraScript>();
}

// The initialiser runs for its side effect, the two registrations; the value itself carries
// nothing. No other code has to call it.
const bool registered = [] {
    ContentRegistry::AddPrefab({std::string(kHeroPrefab), BuildBody});
    ContentRegistry::AddPrefab({std::string(kHeroCameraPrefab), BuildCamera});
    return true;
}();

}  // namespace

// The rope from the right hand: a line in the rope object's own space, revealed by its material's
// "_Progress", and the shot's sound.
QRV::Rope* BuildRope(GameObject& body, const Vector3& hand) {
    // The hook is a sibling of the rope and not its child, so moving one does not shift the other,
    // though both follow the body.
    GameObject* hook = GameObject::Create("RopeHook", &body.transform());
    hook->transform().SetLocalPosition(hand);
    GameObject* ropeObject = GameObject::Create("Rope", &body.transform());
    ropeObject->transform().SetLocalPosition(hand);
    auto* line = ropeObject->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetWidth(0.05f, 0.03f);
    line->SetColors(Color(0.95f, 0.95f, 0.9f, 1.0f), Color(0.8f, 0.8f, 0.75f, 1.0f));
    // Each rope gets a material of its own. Were it shared, changing "_Progress" for one rope
    // would reveal every other rope using it.
    auto material = std::make_shared<Material>();
    material->SetColor(Color::white);
    line->SetSharedMaterial(material);
    line->SetEnabled(false);
    auto* audio = ropeObject->AddComponent<AudioSource>();
    audio->clip = AudioClip::Load("rope_shot");
    // Without this the shot would sound as soon as the rope is created.
    audio->playOnAwake = false;
    auto* rope = ropeObject->AddComponent<QRV::Rope>();
    rope->HookPlaceholder = &hook->transform();
    return rope;
}

void WireHeroCamera(GameObject& hero, GameObject& camera) {
    auto* controller = hero.GetComponent<QRV::TaviroController>();
    auto* rig = camera.GetComponent<QRV::TaviroCamera>();
    // Both components are checked before anything is assigned, so a failed call leaves hero and
    // camera as they were, not half joined.
    if (!controller || !rig) {
        Debug::LogError("[hero] WireHeroCamera needs the placed hero and hero camera; the camera stays unwired");
        return;
    }
    // Despite its name this field takes the camera object, while the input reader below takes the
    // camera's transform.
    controller->cameraTrans = &camera;
    if (auto* input = hero.GetComponent<QRV::CharacterInput>()) {
        input->camTrans = &camera.transform();
        input->taviroCamera = rig;
    }
    rig->target = &hero.transform();
    rig->taviro = controller;
    // The framing is optional, like the input reader above: if it is absent, the camera still
    // follows the hero.
    if (auto* framing = camera.GetComponent<QRV::ChangeCameraFOVDuringSprint>()) framing->m_TaviroController = controller;
}

}  // namespace content::hero
