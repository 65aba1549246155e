/*
 * Builds a flyable plane, its bullets, boarding area, camera and HUD out of primitives and
 * components, and registers each builder by name at static initialisation. The builders run later,
 * when a prefab is placed or spawned, so they can find one another by name whatever the order of
 * registration. PlacePlane puts the plane, trigger, camera and HUD in the scene and joins them,
 * since none of the four can see the others while it is being built. Touch buttons and keyboard
 * meet in the same static calls of ShootingButtonScript, and both move the throttle through the
 * one slider.
 */
#include "content/city/PlanePrefabs.h"

#include <string>

#include "city/Airplane.h"
#include "city/FlightSystem.h"
#include "city/FlyingController.h"
#include "city/HandleBulletCollisionCustom.h"
#include "city/PlaneShootingScript.h"
#include "city/PlaneTrigger.h"
#include "city/PlaneVelocitySlider.h"
#include "city/PlanesManager.h"
#include "city/ShootingButtonScript.h"
#include "content/ContentRegistry.h"
#include "content/city/VehicleControlButton.h"
#include "content/kit/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/VehicleBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "platform/flightcam/FlightCamera.h"
#include "platform/weapons/PoolManager.h"
#include "platform/weapons/WeaponLauncher.h"

namespace content::city {
namespace {

using namespace engine;
using kit::MakeButton;
using kit::MakeLabel;
using kit::MakeRect;

// Width, height and length, with the nose towards +z. The collider, the seat and the boarding
// point are all worked out from these, so a change here moves them together.
constexpr Vector3 kPlaneSize{1.4f, 1.6f, 9.0f};
// Height of the body's centre above the root. With a height of 1.6 the hull spans 0.8 to 2.4,
// which leaves the root at ground level on the stand.
constexpr float kPlaneBodyY = 1.6f;
// At this speed a straight flight of kBulletLifetime covers 220 * 2 = 440 units, so the two
// together set the guns' reach.
constexpr float kBulletSpeed = 220.0f;
constexpr float kBulletLifetime = 2.0f;
constexpr float kGunRate = 12.0f;
// Throttle from the keyboard (R and C): full in a second.
constexpr float kThrottleKeyRate = 1.0f;

// Makes a part that is only for show: position and size are local to the parent, and the
// primitive's own collider is taken off. The parent owns the object, so the returned reference
// lasts only as long as the parent does.
GameObject& Mesh(PrimitiveType type, const char* name, Transform& parent, const Vector3& at, const Vector3& size,
                 const Color& color) {
    GameObject* go = CreatePrimitive(type, name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(size);
    // Removed at once rather than at the end of the frame, so the part never adds its shape to the
    // body or trigger it hangs on.
    if (auto* collider = go->GetComponent<Collider>()) DestroyImmediate(collider);
    if (auto* renderer = go->GetComponent<MeshRenderer>()) renderer->material().SetColor(color);
    return *go;
}

// An empty child that marks a place. It is given no rotation of its own, so it faces the way its
// parent does.
Transform& Point(const char* name, Transform& parent, const Vector3& at) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    return go->transform();
}

void BuildBulletImpact(GameObject& root) {
    Mesh(PrimitiveType::Sphere, "Flash", root.transform(), {}, {0.8f, 0.8f, 0.8f}, Color(1.0f, 0.7f, 0.2f, 1.0f));
}

// The tracer is drawn out along z, so a bullet looks right only when its forward axis lies along
// its flight.
void BuildPlaneBullet(GameObject& root) {
    Mesh(PrimitiveType::Cube, "Tracer", root.transform(), {}, {0.08f, 0.08f, 1.6f}, Color(1.0f, 0.9f, 0.4f, 1.0f));
    root.AddComponent<platform::weapons::PooledObject>();
    root.AddComponent<platform::weapons::Projectile>();
    auto* handler = root.AddComponent<HandleBulletCollisionCustom>();
    // Looked up when a bullet is built, not when it is registered. If the impact is not found,
    // Effect keeps its default.
    if (auto impact = PrefabRegistry::Find("PlaneBulletImpact")) handler->Effect = *impact;
}

// Builds the plane parked: kinematic, without gravity, and with flight and engine sound switched
// off, so it stays on its stand until other code turns them on.
void BuildAeroplane(GameObject& root) {
    root.AddComponent<Airplane>();
    auto* body = root.AddComponent<BoxCollider>();
    body->SetCenter({0.0f, kPlaneBodyY, 0.0f});
    // The box is 1.4 * 1.3 = 1.82 wide, a little more than the fuselage.
    body->SetSize({kPlaneSize.x * 1.3f, kPlaneSize.y, kPlaneSize.z});
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetIsKinematic(true);
    BuildVehicleBody(root, {VehicleShape::Aeroplane, Color(0.9f, 0.9f, 0.92f, 1.0f), kPlaneSize, 0.0f, kPlaneBodyY});

    // The wings' own object, for the wing sequence; the body's wings are part of its shape.
    GameObject& wings = *GameObject::Create("Wings", &root.transform());
    Transform& sit = Point("SitPoint", root.transform(), {0.0f, kPlaneBodyY + 0.3f, kPlaneSize.z * 0.3f});
    // The sideways offset comes from the length, not the width: -9 * 0.35 = -3.15. That is on the
    // left at ground level, well outside the collider's half width of 0.91.
    Transform& getIn = Point("GetInPlanePosition", root.transform(), {-kPlaneSize.z * 0.35f, 0.0f, 1.0f});

    // Two guns under the nose, firing through the pool of bullets.
    auto* pool = root.AddComponent<platform::weapons::PoolManager>();
    // The guns and muzzles share one child that carries the launcher, while the pool sits on the
    // root and is handed over by pointer.
    GameObject& guns = *GameObject::Create("Guns", &root.transform());
    auto* launcher = guns.AddComponent<platform::weapons::WeaponLauncher>();
    launcher->poolManager = pool;
    // The sign of x picks the side and the names. Each barrel is 1.2 long and centred at z 1.8, so
    // it ends at 2.4, and the muzzle at 2.6 lies 0.2 clear of it.
    for (float x : {-0.6f, 0.6f}) {
        Mesh(PrimitiveType::Cube, x < 0 ? "GunL" : "GunR", guns.transform(), {x, kPlaneBodyY - 0.3f, 1.8f},
             {0.12f, 0.12f, 1.2f}, Color(0.2f, 0.2f, 0.22f, 1.0f));
        launcher->muzzles.emplace_back(&Point(x < 0 ? "MuzzleL" : "MuzzleR", guns.transform(),
                                              {x, kPlaneBodyY - 0.3f, 2.6f}));
    }
    // Without a registered bullet the launcher has its muzzles but no weapon entry.
    if (auto bullet = PrefabRegistry::Find("PlaneBullet"))
        launcher->weapons.push_back({*bullet, kGunRate, kBulletSpeed, kBulletLifetime});
    root.AddComponent<PlaneShootingScript>();

    auto* engineSound = root.AddComponent<AudioSource>();
    engineSound->clip = AudioClip::Load("car_engine");
    engineSound->loop = true;
    engineSound->playOnAwake = true;
    // Disabled although set to play on awake, so the parked plane is silent.
    engineSound->SetEnabled(false);

    auto* flight = root.AddComponent<FlightSystem>();
    flight->wings = &wings;
    flight->sitPoint = &sit;
    flight->getInPlanePosition = &getIn;
    // Flying level with the stick at rest: the throttle alone keeps the speed up.
    flight->settingSpeed = 20.0f;
    // Switched off after its references are set. PlacePlane still hands this component to the
    // trigger and the HUD.
    flight->SetEnabled(false);
}

// The box reaches from the ground to 3 up and holds the whole plane: (14 - 9) / 2 = 2.5 to spare
// at nose and tail, and the boarding point at x -3.15 is inside too.
void BuildPlaneTrigger(GameObject& root) {
    auto* box = root.AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter({0.0f, 1.5f, 0.0f});
    box->SetSize({16.0f, 3.0f, 14.0f});
    root.AddComponent<PlaneTrigger>();
    // The highlight: a ring of yellow markers round the stand, shown while the hero is outside.
    GameObject& highlight = *GameObject::Create("Highlight", &root.transform());
    // The remainder of i picks the x side and its half picks the z side, giving (-7,-6), (7,-6),
    // (-7,6) and (7,6), each one unit inside the trigger's edges.
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -7.0f : 7.0f;
        const float z = i < 2 ? -6.0f : 6.0f;
        Mesh(PrimitiveType::Cylinder, "Marker", highlight.transform(), {x, 0.05f, z}, {0.8f, 0.05f, 0.8f},
             Color(1.0f, 0.85f, 0.1f, 1.0f));
    }
    root.GetComponent<PlaneTrigger>()->makeProminentObjects = &highlight;
}

// Camera and follow script both start disabled, so placing this prefab does not take over the
// view.
void BuildFlightCamera(GameObject& root) {
    auto* camera = root.AddComponent<Camera>();
    camera->depth = 2.0f;
    camera->SetEnabled(false);
    root.AddComponent<platform::flightcam::FlightCamera>()->SetEnabled(false);
}

// The flight controls from the keyboard: "Fire1" held fires, "Jump" held brakes, the "UpDown" axis (R and C)
// opens and closes the throttle, and "GetInCar" (G) presses the get-in-plane button when it shows.
class FlightKeys : public MonoBehaviour {
public:
    // BuildFlightHud fills these once the widgets exist. Update tests each before use, so an unset
    // one drops only the keys that depend on it.
    Ref<ui::Slider> throttle;
    Ref<ui::Button> getIn;
    Ref<GameObject> controls;

    void Update() override {
        // Comes before the test of the controls, because boarding has to work while they are still
        // hidden. Invoking onClick runs the same listener as a touch.
        if (ui::Button* b = getIn.get(); b && b->gameObject().activeInHierarchy() && Input::GetButtonDown("GetInCar"))
            b->onClick.Invoke();
        if (!controls || !controls->activeInHierarchy()) return;
        // Press and release are sent once each, as the on-screen buttons do, not on each frame the
        // key is held.
        if (Input::GetButtonDown("Fire1")) ShootingButtonScript::StartShooting(0);
        if (Input::GetButtonUp("Fire1")) ShootingButtonScript::StopShooting();
        if (Input::GetButtonDown("Jump")) ShootingButtonScript::BrakePressed(true);
        if (Input::GetButtonUp("Jump")) ShootingButtonScript::BrakePressed(false);
        // Unscaled time keeps the lever's pace the same in slow motion: half a second at full axis
        // moves it by 0.5.
        const float change = Input::GetAxis("UpDown") * kThrottleKeyRate * Time::unscaledDeltaTime();
        // A zero change is skipped so that a resting key does not write the slider each frame.
        if (ui::Slider* s = throttle.get(); s && change != 0.0f) s->SetValue(s->value() + change);
    }
};

// The click handler is left empty. Presses arrive through onPress instead, where the callers take
// a value above zero as held and anything else as let go.
GameObject& HoldButton(const char* name, Transform& parent, const char* caption, Vector2 pos,
                       std::function<void(float)> onPress) {
    ui::Button& button = MakeButton(name, parent, caption, pos, {150, 110}, {});
    button.gameObject().AddComponent<VehicleControlButton>()->onPress = std::move(onPress);
    return button.gameObject();
}

// Components go on the root first, then the widgets are made, and the references between them are
// set last, when both ends exist.
void BuildFlightHud(ui::CanvasGroup& canvas) {
    GameObject& root = canvas.gameObject();
    Transform& t = root.transform();
    auto* controller = root.AddComponent<FlyingController>();
    root.AddComponent<ShootingButtonScript>();
    root.AddComponent<PlanesManager>();
    auto* keys = root.AddComponent<FlightKeys>();

    ui::Button& getIn = MakeButton("GetInPlane", t, "GET IN PLANE", {300, -150}, {260, 110}, {});
    // Holds a Ref and tests it before the call, rather than trusting a raw pointer to the
    // controller.
    getIn.onClick.AddListener([c = Ref<FlyingController>(controller)] {
        if (c) c->GetInPlane();
    });
    getIn.gameObject().SetActive(false);
    // The mask is 30 larger than the button each way, so it shows as a 15 wide border. It takes no
    // raycasts, so touches still reach the button.
    GameObject& mask = MakeRect("GetInPlaneMask", t, {300, -150}, {290, 140}).gameObject();
    auto* maskImage = mask.AddComponent<ui::Image>();
    maskImage->color = Color(1.0f, 0.85f, 0.1f, 0.35f);
    maskImage->raycastTarget = false;
    mask.SetActive(false);

    // All flight controls hang under this one object, so a single switch shows or hides them, and
    // FlightKeys reads the same object to know whether its keys count.
    GameObject& controls = kit::MakeGroup("FlightControls", t, false);
    Transform& c = controls.transform();
    GameObject& stickBase = MakeRect("StickBase", c, {-480, -200}, {220, 220}).gameObject();
    stickBase.AddComponent<ui::Image>()->color = Color(1, 1, 1, 0.25f);
    GameObject& stick = MakeRect("Stick", stickBase.transform(), {0, 0}, {100, 100}).gameObject();
    stick.AddComponent<ui::Image>()->color = Color(1, 1, 1, 0.6f);
    stick.AddComponent<Joystick>()->movementRange = 90.0f;

    ui::RectTransform& sliderRect = MakeRect("Throttle", c, {-250, -200}, {60, 260});
    sliderRect.gameObject().AddComponent<ui::Image>()->color = Color(1, 1, 1, 0.25f);
    ui::RectTransform& fill = MakeRect("Fill", sliderRect, {0, 0}, {60, 260});
    fill.gameObject().AddComponent<ui::Image>()->color = Color(0.3f, 0.8f, 0.4f, 0.8f);
    // Touches pass through the fill to the throttle's own image, which sits on the object with the
    // slider.
    fill.gameObject().GetComponent<ui::Image>()->raycastTarget = false;
    auto* slider = sliderRect.gameObject().AddComponent<ui::Slider>();
    slider->direction = ui::SliderDirection::BottomToTop;
    slider->fillRect = &fill;
    slider->SetMaxValue(1.0f);
    // Sets the starting value without telling listeners, so building the HUD does not count as
    // moving the throttle.
    slider->SetValueWithoutNotify(0.0f);
    sliderRect.gameObject().AddComponent<PlaneVelocitySlider>();
    MakeLabel("ThrottleLabel", c, "THROTTLE", {-250, -50}, {200, 40}, 22);

    HoldButton("Fire", c, "FIRE", {520, -200}, [](float v) {
        if (v > 0.0f)
            ShootingButtonScript::StartShooting(0);
        else
            ShootingButtonScript::StopShooting();
    });
    HoldButton("Brake", c, "BRAKE", {360, -200}, [](float v) { ShootingButtonScript::BrakePressed(v > 0.0f); });

    controller->controllerObjects = &controls;
    controller->getInPlaneButton = &getIn;
    controller->getInPlaneMask = &mask;
    keys->throttle = slider;
    keys->getIn = &getIn;
    keys->controls = &controls;
}

// The bool exists only so that the lambda runs during static initialisation. It stores the
// builders and builds nothing itself.
const bool registered = [] {
    ContentRegistry::AddPrefab({"PlaneBulletImpact", BuildBulletImpact});
    ContentRegistry::AddPrefab({"PlaneBullet", BuildPlaneBullet});
    ContentRegistry::AddPrefab({kAeroplanePrefab, BuildAeroplane});
    ContentRegistry::AddPrefab({kPlaneTriggerPrefab, BuildPlaneTrigger});
    ContentRegistry::AddPrefab({kFlightCameraPrefab, BuildFlightCamera});
    ContentRegistry::AddPrefab(kit::CanvasPrefab(kFlightHudPrefab, 12, BuildFlightHud));
    return true;
}();

}  // namespace

// Plane and trigger get the same pose, so the trigger's local layout fits round the plane. Each
// call also places a camera and a HUD of its own.
GameObject& PlacePlane(const Vector3& stand, float yaw) {
    GameObject& plane = Place(kAeroplanePrefab, nullptr, "Aeroplane");
    plane.transform().SetPositionAndRotation(stand, Quaternion::Euler(0.0f, yaw, 0.0f));
    GameObject& trigger = Place(kPlaneTriggerPrefab);
    trigger.transform().SetPositionAndRotation(stand, Quaternion::Euler(0.0f, yaw, 0.0f));
    // The components are fetched without a test, so the four prefabs must be registered and keep
    // these components on their roots.
    trigger.GetComponent<PlaneTrigger>()->plane = plane.GetComponent<FlightSystem>();
    GameObject& camera = Place(kFlightCameraPrefab);
    GameObject& hud = Place(kFlightHudPrefab);
    hud.GetComponent<FlyingController>()->flightCamera = camera.GetComponent<platform::flightcam::FlightCamera>();
    hud.GetComponent<PlanesManager>()->planesList.emplace_back(plane.GetComponent<FlightSystem>());
    return plane;
}

}  // namespace content::city
