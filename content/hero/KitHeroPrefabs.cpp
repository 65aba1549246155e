/*
 * Builds the shooter-kit character in a full and a tutorial form, with a camera, on-screen
 * controls, a web projectile and its burst, and a parked car that carries its own hidden wreck.
 * Both characters start from BuildKitBody and then get their own climbing and rope components,
 * which drive the same rigid body. The builders leave links between separately placed objects
 * empty. After placing them, a scene calls WireKitCamera and WireKitHud, which look up components
 * by type and controls by child name. WireKitHud refuses the tutorial character, because that one
 * has neither RopeManager nor Climbing.
 */
#include "content/hero/KitHeroPrefabs.h"

#include "city/DestroyableTrafficCar.h"
#include "city/TrafficCarHealth.h"
#include "content/ContentRegistry.h"
#include "content/hero/HeroPrefab.h"
#include "content/kit/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hero/Climbing.h"
#include "hero/ClimbingSensors.h"
#include "hero/GroundCheckerScript.h"
#include "hero/HeroWeb.h"
#include "hero/KitGunSounds.h"
#include "hero/Rope.h"
#include "hero/RopeManager.h"
#include "hero/TutorialClimbing.h"
#include "hero/TutorialRope.h"
#include "hero/WebThrow.h"
#include "platform/shooterkit/CharacterMotor.h"
#include "platform/shooterkit/ResetOnDeath.h"
#include "platform/shooterkit/ShooterKit.h"
#include "platform/shooterkit/ThirdPersonCamera.h"
#include "platform/shooterkit/ThirdPersonInput.h"

namespace content::hero {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace content::kit;

constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.4f;
const Vector3 kHand{0.35f, 1.3f, 0.2f};

GameObject* Look(const char* name, Transform& parent, PrimitiveType type, const Vector3& at, const Vector3& size,
                 const Color& color) {
    GameObject* go = CreatePrimitive(type, name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(size);
    // These shapes are for show. A collider left on one would join the physics of the body it
    // hangs on, so it is removed at once rather than at the end of the frame.
    if (Collider* c = go->GetComponent<Collider>()) DestroyImmediate(c);
    if (auto* r = go->GetComponent<MeshRenderer>()) r->material().SetColor(color);
    return go;
}

// Emits from the start; a caller that wants it hidden switches it off, as the landing particles
// are. At 60 particles a second living 0.5 seconds, about 30 are alive at a time.
GameObject* Burst(const char* name, Transform* parent, const Color& color) {
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startSpeed = 3.0f;
    ps->main.startLifetime = 0.5f;
    ps->main.startSize = 0.2f;
    ps->main.startColor = color;
    ps->emission.rateOverTime = 60.0f;
    return go;
}

// The kit body every kit character shares: capsule, body, animator, motor, input, health and its gun.
void BuildKitBody(GameObject& body) {
    body.SetTag("Player");
    // Off the aim rays: the camera looks past the character's shoulder, through its capsule.
    body.SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    auto* capsule = body.AddComponent<CapsuleCollider>();
    capsule->SetHeight(kHeight);
    capsule->SetRadius(kRadius);
    capsule->SetCenter({0.0f, kHeight / 2.0f, 0.0f});
    auto* rb = body.AddComponent<Rigidbody>();
    rb->SetMass(70.0f);
    rb->SetConstraints(FreezeRotation);
    // The motor pulls the body itself.
    rb->SetUseGravity(false);
    auto* animator = body.AddComponent<Animator>("animators/kit");
    animator->applyRootMotion = false;
    auto* motor = body.AddComponent<shooter_kit::CharacterMotor>();
    motor->body = rb;
    motor->animator = animator;
    body.AddComponent<shooter_kit::ThirdPersonInput>()->motor = motor;
    auto* health = body.AddComponent<shooter_kit::Health>();
    body.AddComponent<shooter_kit::ResetOnDeath>()->health = health;

    const Color suit(0.15f, 0.35f, 0.75f, 1.0f);
    // The scale works out at 0.8, 0.9, 0.8. For a capsule mesh 2 high and 1 wide, that gives 1.8
    // by 0.8, the size of the collider.
    Look("Model", body.transform(), PrimitiveType::Capsule, {0.0f, kHeight / 2.0f, 0.0f},
         {kRadius * 2.0f, kHeight / 2.0f, kRadius * 2.0f}, suit);
    // Marks the front. Centred at 0.35 with a depth of 0.2, it reaches 0.45 and so stands 0.05 out
    // from the body's surface at 0.4.
    Look("Visor", body.transform(), PrimitiveType::Cube, {0.0f, 1.5f, kRadius - 0.05f}, {0.45f, 0.14f, 0.2f},
         Color(0.9f, 0.9f, 0.95f, 1.0f));
    GameObject* gunObject = GameObject::Create("Pistol", &body.transform());
    gunObject->transform().SetLocalPosition(kHand);
    auto* gun = gunObject->AddComponent<shooter_kit::Gun>();
    // This character has no inventory to unlock items through, so its gun starts unlocked and is
    // handed straight to the motor as the current weapon.
    gun->unlocked = true;
    gun->visiblePart = Look("PistolModel", gunObject->transform(), PrimitiveType::Cube, {0.0f, 0.0f, 0.15f},
                            {0.08f, 0.12f, 0.3f}, Color(0.1f, 0.1f, 0.1f, 1.0f));
    gunObject->AddComponent<KitGunSounds>();
    motor->currentWeapon = gun;
}

// Puts both probes on the body's axis, near the head and at thigh height, for either character.
// Their length of 1.2 reaches 0.8 beyond the capsule's radius of 0.4.
ClimbingSensors* AddSensors(GameObject& body) {
    auto* sensors = body.AddComponent<ClimbingSensors>();
    GameObject* top = GameObject::Create("SensorTop", &body.transform());
    top->transform().SetLocalPosition({0.0f, 1.7f, 0.0f});
    GameObject* bottom = GameObject::Create("SensorBottom", &body.transform());
    bottom->transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    sensors->TopPoint = &top->transform();
    sensors->BottomPoint = &bottom->transform();
    sensors->playerTransform = &body.transform();
    sensors->RaycastLength = 1.2f;
    return sensors;
}

// Extends the shared body with climbing, the rope, the web and the ground check. BuildKitBody must
// come first, since the rigid body fetched here is the one it added.
void BuildKitCharacter(GameObject& body) {
    BuildKitBody(body);
    auto* rb = body.GetComponent<Rigidbody>();
    auto* climbing = body.AddComponent<Climbing>();
    climbing->rb = rb;
    climbing->climbSpeed = 1.5f;
    climbing->climbingSensors = AddSensors(body);
    GameObject* landing = Burst("LandingParticles", &body.transform(), Color(0.9f, 0.85f, 0.7f, 0.8f));
    landing->SetActive(false);
    climbing->landingParticles = landing;

    auto* rope = body.AddComponent<RopeManager>();
    rope->rbody = rb;
    rope->rope = BuildRope(body, kHand);
    GameObject* cancelPoint = GameObject::Create("CancelFlyingRayPoint", &body.transform());
    // Lies 0.45 ahead of the axis, just outside the capsule's 0.4, so a ray cast forward from it
    // does not begin inside the character.
    cancelPoint->transform().SetLocalPosition({0.0f, 1.0f, kRadius + 0.05f});
    rope->cancelFlyingRayCastPoint = &cancelPoint->transform();

    auto* web = body.AddComponent<WebThrow>();
    GameObject* throwPoint = GameObject::Create("WebThrowPoint", &body.transform());
    // Lies 0.8 ahead of the axis. The web's box is 0.3 deep, so one centred here has its back at
    // 0.65, clear of the capsule's surface at 0.4.
    throwPoint->transform().SetLocalPosition({0.35f, 1.3f, kRadius + 0.4f});
    web->webThrowPoint = &throwPoint->transform();
    web->rigidbody = rb;
    // A missing template is logged and the rest of the character is still built.
    if (auto prefab = PrefabRegistry::Find(std::string(kKitWebPrefab))) web->webTemplate = *prefab;
    else Debug::LogError("[hero] the web template \"KitWeb\" is not registered; the web throws nothing");

    body.AddComponent<GroundCheckerScript>();
}

// The smaller variant: no web, landing particles or ground check. Its rope also holds a direct
// pointer to its climbing component, so climbing has to be created before that link is set.
void BuildKitTutorialCharacter(GameObject& body) {
    BuildKitBody(body);
    auto* rb = body.GetComponent<Rigidbody>();
    auto* climbing = body.AddComponent<TutorialClimbing>();
    climbing->rb = rb;
    climbing->climbSpeed = 1.5f;
    climbing->climbingSensors = AddSensors(body);
    auto* rope = body.AddComponent<TutorialRope>();
    rope->rbody = rb;
    rope->rope = BuildRope(body, kHand);
    rope->climbing = climbing;
}

void BuildWebHit(GameObject& root) {
    // The burst is a child of an otherwise empty root and is left active, so it emits as soon as
    // the effect is placed.
    GameObject* fx = Burst("Burst", &root.transform(), Color(0.95f, 0.95f, 1.0f, 0.9f));
    (void)fx;
}

void BuildWeb(GameObject& root) {
    Look("Model", root.transform(), PrimitiveType::Sphere, Vector3::zero, {0.35f, 0.35f, 0.35f},
         Color(0.95f, 0.95f, 0.95f, 1.0f));
    root.AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetMass(0.2f);
    // Without gravity the web keeps a straight line instead of sinking on its way.
    rb->SetUseGravity(false);
    auto* web = root.AddComponent<HeroWeb>();
    web->speed = 25.0f;
    // The burst is optional: if it is not registered, the web is built with no explosion and
    // nothing is logged.
    if (auto prefab = PrefabRegistry::Find("KitWebHit")) web->explosion = *prefab;
}

void BuildCamera(GameObject& camera) {
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    auto* rig = camera.AddComponent<shooter_kit::ThirdPersonCamera>();
    // Level, so the screen centre meets the wall ahead rather than the street.
    rig->Vertical = 0.0f;
}

void BuildParkedCar(GameObject& root) {
    root.SetTag("TrafficCar");
    auto* box = root.AddComponent<BoxCollider>();
    box->SetSize({2.0f, 1.4f, 4.2f});
    // Half the box's height of 1.4, so the car stands on its origin.
    box->SetCenter({0.0f, 0.7f, 0.0f});
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetMass(1200.0f);
    // Kinematic, so collisions do not push the parked car about.
    rb->SetIsKinematic(true);
    Look("Model", root.transform(), PrimitiveType::Cube, {0.0f, 0.7f, 0.0f}, {2.0f, 1.4f, 4.2f},
         Color(0.75f, 0.55f, 0.15f, 1.0f));
    // The wreck is built along with the car and kept as an inactive child, ready to be switched
    // on. It is slightly wider and longer than the intact body but lower, 1.0 against 1.4.
    GameObject* wreck = GameObject::Create("Wreck", &root.transform());
    Look("WreckModel", wreck->transform(), PrimitiveType::Cube, {0.0f, 0.5f, 0.0f}, {2.1f, 1.0f, 4.3f},
         Color(0.15f, 0.13f, 0.12f, 1.0f));
    wreck->AddComponent<DestroyableTrafficCar>()->parent = &root.transform();
    auto* sound = wreck->AddComponent<AudioSource>();
    sound->clip = AudioClip::Load("vehicle_collision");
    sound->playOnAwake = false;
    // Switched off after its parts are in place; the car's health component then receives it as
    // the object to use on destruction.
    wreck->SetActive(false);
    root.AddComponent<TrafficCarHealth>()->destroyableCar = wreck;
}

// Sprint while held, from the HUD button or the "Sprint" key.
class SprintHold : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Empty until WireKitHud sets it; until then presses are ignored.
    Ref<Climbing> climbing;
    void OnPointerDown(PointerEventData&) override { Set(true); }
    void OnPointerUp(PointerEventData&) override { Set(false); }
    // Reacts to the moments of press and release, not to the held state, so an idle key does not
    // cancel a sprint held on the HUD button. If both are held, letting go of either one ends the
    // sprint.
    void Update() override {
        if (Input::GetButtonDown("Sprint")) Set(true);
        if (Input::GetButtonUp("Sprint")) Set(false);
    }

private:
    void Set(bool on) {
        if (climbing) climbing->SetSprinting(on);
    }
};

// Makes a labelled image without a Button component, because its users respond to press and
// release rather than to a click. The object is returned so that the caller can add that handler.
GameObject& Round(const std::string& name, Transform& parent, const std::string& caption, Vector2 pos,
                  const Color& color) {
    GameObject& go = MakeRect(name, parent, pos, {110, 110}).gameObject();
    go.AddComponent<Image>()->color = color;
    MakeLabel("Label", go.transform(), caption, {0, 0}, {110, 110}, 20);
    return go;
}

// The child names "Rope", "Drop", "Jump" and "Sprint" are what WireKitHud searches for; renaming
// one here leaves that control unwired. The click callbacks are empty at this point because the
// character is not known yet.
void BuildHud(CanvasGroup& canvas) {
    Transform& c = canvas.transform();
    MakeButton("Rope", c, "ROPE", {540, -60}, {120, 120}, {});
    // Hidden at the start; the climbing component is later given this object as its drop button.
    MakeButton("Drop", c, "DROP", {400, -60}, {120, 120}, {}).gameObject().SetActive(false);
    // Jump works along two paths: the handler carries the input name "Jump", and WireKitHud adds a
    // click that calls the climbing component.
    MakeButton("Jump", c, "JUMP", {540, -200}, {120, 120}, {}).gameObject().AddComponent<ButtonHandler>()->buttonName =
        "Jump";
    Round("Sprint", c, "SPRINT", {400, -200}, Color(0.8f, 0.5f, 0.2f, 0.85f)).AddComponent<SprintHold>();
    Round("Web", c, "WEB", {260, -200}, Color(0.9f, 0.9f, 0.9f, 0.85f)).AddComponent<ButtonHandler>()->buttonName =
        "Web";
    // Comes last so that the controls already exist under the canvas when it runs.
    PinToScreenEdges(c);
}

const bool registered = [] {
    // The web and its effect first: the character takes the web's template when it is built.
    ContentRegistry::AddPrefab({"KitWebHit", BuildWebHit});
    ContentRegistry::AddPrefab({std::string(kKitWebPrefab), BuildWeb});
    ContentRegistry::AddPrefab({std::string(kKitCharacterPrefab), BuildKitCharacter});
    ContentRegistry::AddPrefab({std::string(kKitTutorialCharacterPrefab), BuildKitTutorialCharacter});
    ContentRegistry::AddPrefab({std::string(kKitCameraPrefab), BuildCamera});
    ContentRegistry::AddPrefab(CanvasPrefab(std::string(kKitHudPrefab), 1, BuildHud));
    ContentRegistry::AddPrefab({std::string(kKitParkedCarPrefab), BuildParkedCar});
    return true;
}();

// Answers null when there is no such child, so callers must test the result.
GameObject* Child(GameObject& root, const char* name) {
    Transform* t = root.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// Serves both characters. The camera's own two components are required, while everything on the
// character is looked up and skipped if absent: the full one has RopeManager, WebThrow and
// Climbing, the tutorial one TutorialRope.
void WireKitCamera(GameObject& character, GameObject& camera) {
    auto* rig = camera.GetComponent<shooter_kit::ThirdPersonCamera>();
    auto* cam = camera.GetComponent<Camera>();
    if (!rig || !cam) {
        Debug::LogError("[hero] WireKitCamera needs the placed kit camera; the camera stays unwired");
        return;
    }
    rig->target = &character.transform();
    // Starts the orbit at the character's own heading: one placed with a yaw of 90 begins with the
    // camera's horizontal angle at 90.
    rig->Horizontal = character.transform().eulerAngles().y;
    if (auto* input = character.GetComponent<shooter_kit::ThirdPersonInput>()) input->cameraTransform = &camera.transform();
    if (auto* motor = character.GetComponent<shooter_kit::CharacterMotor>()) {
        motor->followedCamera = &camera.transform();
        motor->cameraObject = &camera.transform();
    }
    if (auto* rope = character.GetComponent<RopeManager>()) rope->unityCamera = cam;
    if (auto* tutorialRope = character.GetComponent<TutorialRope>()) tutorialRope->unityCamera = cam;
    if (auto* web = character.GetComponent<WebThrow>()) web->camera = cam;
    if (auto* climbing = character.GetComponent<Climbing>()) climbing->m_ThirdPersonCamera = rig;
}

// Needs the full character and stops before touching the HUD otherwise. Call it once for each
// pair, since listeners are added and a second call would make every click act twice.
void WireKitHud(GameObject& character, GameObject& hud) {
    auto* rope = character.GetComponent<RopeManager>();
    auto* climbing = character.GetComponent<Climbing>();
    if (!rope || !climbing) {
        Debug::LogError("[hero] WireKitHud needs a kit character with its rope and climbing");
        return;
    }
    GameObject* ropeButton = Child(hud, "Rope");
    GameObject* drop = Child(hud, "Drop");
    GameObject* jump = Child(hud, "Jump");
    if (ropeButton)
        if (auto* b = ropeButton->GetComponent<Button>()) b->onClick.AddListener(Call(rope, [](RopeManager& r) { r.RopeButtonClicked(); }));
    if (drop)
        if (auto* b = drop->GetComponent<Button>()) b->onClick.AddListener(Call(climbing, [](Climbing& cl) { cl.DropButtonPressed(); }));
    if (jump)
        if (auto* b = jump->GetComponent<Button>()) b->onClick.AddListener(Call(climbing, [](Climbing& cl) { cl.JumpPressed(); }));
    if (GameObject* sprint = Child(hud, "Sprint"))
        if (auto* hold = sprint->GetComponent<SprintHold>()) hold->climbing = climbing;
    // The scripts also receive the button objects themselves; a control that was not found arrives
    // as null.
    rope->button = ropeButton;
    climbing->dropButton = drop;
    climbing->jumpButton = jump;
}

}  // namespace content::hero
