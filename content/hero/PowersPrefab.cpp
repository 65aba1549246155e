/*
 * Adds the hero's abilities to an existing body and registers two prefabs, the fire ball and the
 * power-button panel. AddPowers creates the ability components, appends them to the controller's
 * list and builds the colliders, particles, sounds and beam they refer to, mostly switched off at
 * first. BindSuitToFigure and WirePowerButtons come later and find those components by type, so
 * without AddPowers they have little to connect. Buttons carry an input name through
 * ButtonHandler, while the meters and the buttons to hide or show are linked by reference.
 */
#include "content/hero/PowersPrefab.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/hero/HitboxBuilder.h"
#include "content/kit/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/input/ButtonHandler.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "hero/AddFireToHands.h"
#include "hero/ChangeCharacterMaterialAbility.h"
#include "hero/ChanngeClothAnimCallBack.h"
#include "hero/CustomActionCallBack.h"
#include "hero/FireBallAbility.h"
#include "hero/FireTorchAbility.h"
#include "hero/FireTorchUIUpdater.h"
#include "hero/HandleGamePlayButtons.h"
#include "hero/Hitbox.h"
#include "hero/LayerEyeAbility.h"
#include "hero/Lazer.h"
#include "hero/RpgProjectile.h"
#include "hero/SuperKickAbility.h"
#include "hero/SuperKickCallBack.h"
#include "hero/TaviroController.h"
#include "hero/ThowFireBalls.h"
#include "hero/TornadoAbility.h"
#include "hero/TornadoSound.h"
#include "hero/TornadoUIUpdater.h"
#include "hero/TornaddoManager.h"
#include "hero/WebThrowAbility.h"
#include "hero/wypointIndex.h"

namespace content::hero {

using namespace engine;

namespace {

constexpr float kSuperKickDamage = 60.0f;
constexpr float kSuperKickForce = 10.0f;
// Damage per physics step while the beam touches: 100 a second at 50 steps.
constexpr float kLazerDamage = 2.0f;
constexpr float kTornadoSeconds = 20.0f;
// Must stay at 2 or more, because AddTornado divides by this count minus one.
constexpr int kSpiralPoints = 8;
constexpr float kFireBallDamage = 100.0f;
constexpr float kFireBallBlast = 4.0f;

const Color kFlame(1.0f, 0.5f, 0.1f, 0.9f);

// Appends to allAbilities, so the order of calls fixes an ability's place in the controller's
// list. Moving or inserting a call shifts the index of the ones after it.
template <class T>
T* Ability(GameObject& body, QRV::TaviroController& controller) {
    T* ability = body.AddComponent<T>();
    ability->isAbilityActive = true;
    controller.allAbilities.emplace_back(ability);
    return ability;
}

// Returns an emitter that stays idle until something plays it; callers that want it to start by
// itself set playOnAwake on the result. Live particles settle near rate times lifetime, so a
// looping rate of 60 with the 0.5 second lifetime keeps about 30. A one-shot emits for 0.4 seconds
// instead of looping.
ParticleSystem* Flames(const char* name, Transform& parent, const Vector3& at, const Color& color, float size,
                       float rate, bool loop = true) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = loop;
    ps->main.duration = loop ? 1.0f : 0.4f;
    ps->main.startSpeed = 2.0f;
    ps->main.startLifetime = 0.5f;
    ps->main.startSize = size;
    ps->main.startColor = color;
    ps->emission.rateOverTime = rate;
    ps->shape.shape = ParticleShape::Sphere;
    return ps;
}

// The source is silent until its owner calls Play, since playOnAwake is turned off.
AudioSource* Sound(GameObject& go, const char* clip, bool loop) {
    auto* audio = go.AddComponent<AudioSource>();
    audio->clip = AudioClip::Load(clip);
    audio->playOnAwake = false;
    audio->loop = loop;
    return audio;
}

// Depth-first search that tests the root itself first and needs no path. If several parts share a
// name, the first one met wins, so the names looked up should be unique within the figure.
Transform* FindPart(Transform& root, const char* name) {
    if (root.gameObject().name() == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (Transform* found = FindPart(*root.GetChild(i), name)) return found;
    return nullptr;
}

// The part's own copy of its material, shared with every part of the figure that wore the same one, so a
// texture swap dresses the whole suit and no other figure of that colour.
std::shared_ptr<Material> OwnMaterial(Transform& figure, const char* part) {
    Transform* t = FindPart(figure, part);
    auto* renderer = t ? t->gameObject().GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) return nullptr;
    // Has to be read before the material() call, which swaps this renderer onto its own copy. If
    // three parts wear material M, this one moves to a copy C, and the walk below finds the other
    // two by their M and moves them to C as well.
    const std::shared_ptr<Material> shared = renderer->sharedMaterial();
    // Called for its side effect of making the copy; the result is read back as a shared pointer
    // on the next line.
    renderer->material();
    std::shared_ptr<Material> own = renderer->sharedMaterial();
    // With no original to compare against, the walk would match the renderers that have no
    // material and dress them in this copy.
    if (!shared) return own;
    // An explicit stack replaces recursion. The visiting order does not matter, since parts are
    // tested one by one against the same original.
    std::vector<Transform*> open{&figure};
    while (!open.empty()) {
        Transform* at = open.back();
        open.pop_back();
        if (auto* r = at->gameObject().GetComponent<MeshRenderer>(); r && r != renderer && r->sharedMaterial() == shared)
            r->SetSharedMaterial(own);
        for (int i = 0; i < at->childCount(); ++i) open.push_back(at->GetChild(i));
    }
    return own;
}

void AddKickAndShield(GameObject& body, QRV::TaviroController& controller, Animator* animator) {
    auto* kick = Ability<QRV::SuperKickAbility>(body, controller);
    QRV::Hitbox* kickBox = MakeHitbox("SuperKickHitbox", body.transform(), {0.0f, 0.9f, 0.9f}, {1.3f, 1.4f, 1.3f},
                                      kSuperKickDamage);
    kickBox->isSuperKick = true;
    kickBox->force = kSuperKickForce;
    kick->triggerCollider = kickBox;

    auto* shield = Ability<QRV::FireTorchAbility>(body, controller);
    GameObject* zone = GameObject::Create("FireShield", &body.transform());
    // Centred one unit up with radius 1.2, the sphere spans heights from -0.2 to 2.2 in the zone's
    // space. The collider alone is disabled: the zone object stays active because the flames and
    // the shield sound live on it and need an active object to play.
    auto* trigger = zone->AddComponent<SphereCollider>();
    trigger->SetRadius(1.2f);
    trigger->SetCenter({0.0f, 1.0f, 0.0f});
    trigger->SetIsTrigger(true);
    trigger->SetEnabled(false);
    shield->fireTorchAbilityTrigger = trigger;
    shield->allFireTorchParticles = {Flames("ShieldFlamesLow", zone->transform(), {0, 0.5f, 0}, kFlame, 0.5f, 60.0f),
                                     Flames("ShieldFlamesHigh", zone->transform(), {0, 1.4f, 0}, kFlame, 0.4f, 50.0f)};
    shield->shieldAudio = Sound(*zone, "car_engine", true);
    // The updater gets its ability here and its slider later, in WirePowerButtons.
    body.AddComponent<QRV::FireTorchUIUpdater>()->ability = shield;
    // A missing animator skips the state callbacks and nothing else; the ability and its objects
    // are already in place. The strings below must match state names in the animator.
    if (!animator) return;
    animator->AddStateBehaviour<QRV::SuperKickCallBack>("SuperKick");
    animator->AddStateBehaviour<QRV::CustomActionCallBack>("SuperKick");
    animator->AddStateBehaviour<QRV::CustomActionCallBack>("FireTorch");
}

void AddFireBallsAndLaser(GameObject& body, QRV::TaviroController& controller, Animator* animator) {
    auto* balls = Ability<QRV::FireBallAbility>(body, controller);
    // Both flames hang from the body at mirrored offsets, not from the hands themselves, so they
    // do not follow the arm animation.
    balls->leftHandCastSpell = Flames("LeftHandFire", body.transform(), {-0.35f, 1.2f, 0.4f}, kFlame, 0.2f, 40.0f);
    balls->rightHandCastSpell = Flames("RightHandFire", body.transform(), {0.35f, 1.2f, 0.4f}, kFlame, 0.2f, 40.0f);

    auto* eyes = Ability<QRV::LayerEyeAbility>(body, controller);
    GameObject* beam = GameObject::Create("Lazer", &body.transform());
    auto* line = beam->AddComponent<LineRenderer>();
    // The two points are world positions, so whatever drives the beam must refresh them as the
    // hero moves.
    line->useWorldSpace = true;
    line->SetPositionCount(2);
    line->SetWidth(0.08f, 0.05f);
    line->SetColors(Color(1.0f, 0.15f, 0.1f, 1.0f), Color(1.0f, 0.4f, 0.2f, 0.9f));
    auto material = std::make_shared<Material>();
    material->SetColor(Color::white);
    line->SetSharedMaterial(material);
    auto* lazer = beam->AddComponent<QRV::Lazer>();
    lazer->line = line;
    lazer->lazerDamage = kLazerDamage;
    lazer->owner = &body.transform();
    ParticleSystem* end = Flames("LazerEnd", beam->transform(), Vector3::zero, Color(1.0f, 0.3f, 0.2f, 1.0f), 0.3f, 60.0f);
    // Starts by itself when the beam is switched on. As a child of the beam it also disappears
    // with it, so the single SetActive below covers both.
    end->main.playOnAwake = true;
    lazer->endParticel = &end->gameObject();
    eyes->actualLazer = lazer;
    beam->SetActive(false);
    if (!animator) return;
    animator->AddStateBehaviour<QRV::AddFireToHands>("FireBall");
    animator->AddStateBehaviour<QRV::ThowFireBalls>("FireBallThrow");
    animator->AddStateBehaviour<QRV::CustomActionCallBack>("FireBallThrow");
}

void AddSuitChange(GameObject& body, QRV::TaviroController& controller, Animator* animator) {
    // mainMaterial and maskMaterial stay unset here, because they come from the figure;
    // BindSuitToFigure supplies them.
    auto* suit = Ability<QRV::ChangeCharacterMaterialAbility>(body, controller);
    GameObject* fx = GameObject::Create("SuitBlast", &body.transform());
    // A one-shot burst: 300 particles a second for 0.4 seconds gives about 120.
    suit->particleSystem = Flames("Blast", fx->transform(), {0, 1.0f, 0}, Color(0.6f, 0.8f, 1.0f, 0.9f), 1.2f, 300.0f, false);
    suit->aud = Sound(*fx, "objective_start", false);
    suit->startEffect = AudioClip::Load("objective_start");
    suit->blastEffect = AudioClip::Load("vehicle_collision");
    // The suit and mask lists run in the same order, crimson being entry 1 in both. Add a new suit
    // at the same position in each.
    suit->robotMainMaterials = {"suit_classic", "suit_crimson", "suit_midnight"};
    suit->robotMaskTexture = {"mask_classic", "mask_crimson", "mask_midnight"};
    if (!animator) return;
    animator->AddStateBehaviour<QRV::ChanngeClothAnimCallBack>("ChangeCloth");
    animator->AddStateBehaviour<QRV::CustomActionCallBack>("ChangeCloth");
}

// The tornado: a trigger that pulls, a spinning funnel and the spiral of waypoints that spin with it.
void AddTornado(GameObject& body, QRV::TaviroController& controller) {
    auto* tornado = Ability<QRV::TornadoAbility>(body, controller);
    tornado->torandoTimer = kTornadoSeconds;
    GameObject* power = GameObject::Create("Tornado", &body.transform());
    // With height 8 and its centre at 4, the capsule stands on the body's origin and reaches 8
    // units up.
    auto* pull = power->AddComponent<CapsuleCollider>();
    pull->SetRadius(2.5f);
    pull->SetHeight(8.0f);
    pull->SetCenter({0.0f, 4.0f, 0.0f});
    pull->SetIsTrigger(true);
    GameObject* spiral = GameObject::Create("Spiral", &power->transform());
    for (int i = 0; i < 4; ++i) {
        GameObject* ring = CreatePrimitive(PrimitiveType::Cylinder, "Funnel", &spiral->transform());
        // The rings widen as they rise: the first has width 1 at height 1, the fourth width 4.3 at
        // height 7.6. Depth is 0.8 of the width, and that oval shape makes the spin visible.
        const float r = 1.0f + 1.1f * static_cast<float>(i);
        ring->transform().SetLocalPosition({0.0f, 1.0f + 2.2f * static_cast<float>(i), 0.0f});
        ring->transform().SetLocalScale({r, 1.1f, r * 0.8f});
        if (auto* m = ring->GetComponent<MeshRenderer>()) m->material().SetColor(Color(0.55f, 0.55f, 0.6f, 0.55f));
    }
    auto* manager = power->AddComponent<TornaddoManager>();
    for (int i = 0; i < kSpiralPoints; ++i) {
        // Runs from 0 at the first point to 1 at the last, driving radius and height together.
        // Point 0 sits at radius 1.5 and height 0.8; point 7 at radius 4 and height 8.8, with an
        // angle of 7.7 radians, a little over one full turn.
        const float t = static_cast<float>(i) / static_cast<float>(kSpiralPoints - 1);
        const float angle = static_cast<float>(i) * 1.1f;
        const float radius = 1.5f + 2.5f * t;
        GameObject* point = GameObject::Create("WP " + std::to_string(i), &spiral->transform());
        point->SetTag("WP");
        point->transform().SetLocalPosition({radius * std::cos(angle), 0.8f + 8.0f * t, radius * std::sin(angle)});
        auto* marker = point->AddComponent<SphereCollider>();
        marker->SetRadius(0.8f);
        marker->SetIsTrigger(true);
        // The stored index equals the point's position in both wayPoints and speeds, so the three
        // must be filled in step. Speeds climb from 8 at point 0 to 15 at point 7.
        point->AddComponent<wypointIndex>()->index = i;
        manager->wayPoints.emplace_back(point);
        manager->speeds.push_back(8.0f + 1.0f * static_cast<float>(i));
    }
    Flames("Dust", power->transform(), {0, 0.3f, 0}, Color(0.7f, 0.65f, 0.55f, 0.7f), 0.8f, 80.0f)->main.playOnAwake = true;
    auto* sound = power->AddComponent<TornadoSound>();
    sound->aSource = Sound(*power, "city_ambience", true);
    // The source does not play on waking, so these two listeners start and stop it. They capture a
    // Ref to the source and test it, since it may already be destroyed when the event fires.
    sound->whenEnable.AddListener([ref = Ref<AudioSource>(sound->aSource.get())] {
        if (ref) ref->Play();
    });
    sound->whenDisable.AddListener([ref = Ref<AudioSource>(sound->aSource.get())] {
        if (ref) ref->Stop();
    });
    // Switched off once everything hangs beneath it, so one flag on this object hides the trigger,
    // funnel, waypoints, dust and sound together.
    power->SetActive(false);
    tornado->tornadoPower = power;
    tornado->rotatingObj = spiral;
    // Looked up once, at build time: a "Model" attached later is not picked up, and without one
    // actualPlayer stays unset.
    if (Transform* model = body.transform().Find("Model")) tornado->actualPlayer = &model->gameObject();
    body.AddComponent<QRV::TornadoUIUpdater>()->ability = tornado;
}

void BuildFireBall(GameObject& root) {
    AddPrimitiveMesh(root, PrimitiveType::Sphere);
    if (auto* r = root.GetComponent<MeshRenderer>()) r->material().SetColor(Color(1.0f, 0.45f, 0.05f, 1.0f));
    root.transform().SetLocalScale({0.35f, 0.35f, 0.35f});
    // Wider than the mesh, so a fast ball cannot slip past a target between two physics steps.
    auto* collider = root.AddComponent<SphereCollider>();
    collider->SetRadius(1.5f);
    collider->SetIsTrigger(true);
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(1.0f);
    // Without gravity the ball keeps a level course. No velocity is set here, so whoever launches
    // it has to supply one.
    body->SetUseGravity(false);
    auto* projectile = root.AddComponent<QRV::RpgProjectile>();
    projectile->damage = kFireBallDamage;
    projectile->radius = kFireBallBlast;
    // Set to start on waking because no reference to the trail is kept, so nothing else could play
    // it.
    Flames("Trail", root.transform(), Vector3::zero, kFlame, 0.6f, 80.0f)->main.playOnAwake = true;
}

// The name does double duty as the object's name, which WirePowerButtons searches for, and as the
// input name the press is sent under. Renaming a button changes both.
GameObject& PowerButton(const char* name, Transform& parent, const char* caption, Vector2 pos, const Color& color) {
    GameObject& go = kit::MakeRect(name, parent, pos, {84, 84}).gameObject();
    go.AddComponent<ui::Image>()->color = color;
    go.AddComponent<ButtonHandler>()->buttonName = name;
    kit::MakeLabel("Label", go.transform(), caption, {0, 0}, {84, 84}, 15);
    return go;
}

ui::Slider& Meter(const char* name, Transform& parent, Vector2 pos, const Color& color) {
    ui::RectTransform& rect = kit::MakeRect(name, parent, pos, {260, 10});
    rect.gameObject().AddComponent<ui::Image>()->color = Color(0.1f, 0.1f, 0.1f, 0.7f);
    // Sized by its anchors alone, which the slider moves with the value.
    ui::RectTransform& fill = kit::MakeRect("Fill", rect.transform(), {0, 0}, {0, 0});
    auto* image = fill.gameObject().AddComponent<ui::Image>();
    image->color = color;
    image->raycastTarget = false;
    auto* slider = rect.gameObject().AddComponent<ui::Slider>();
    slider->fillRect = &fill;
    // Makes the meter display-only: the value comes from code and the player cannot drag it.
    slider->SetInteractable(false);
    return *slider;
}

void BuildPowerButtons(GameObject& root) {
    // Dereferenced unchecked, so the root must already have a RectTransform when this builder
    // runs.
    auto& rt = *root.GetComponent<ui::RectTransform>();
    rt.SetSizeDelta({1280, 720});
    Transform& r = root.transform();
    // The five buttons in this group can be hidden through one object. The tornado buttons and the
    // meters sit beside it under the root, so they stay visible when the row goes.
    GameObject& powers = kit::MakeGroup("Powers", r);
    const Color fire(0.85f, 0.35f, 0.1f, 0.85f);
    // Buttons are 84 wide and placed 90 apart, leaving a gap of 6; the tornado button continues
    // the row at 550.
    PowerButton("FireTorch", powers.transform(), "SHIELD", {100, 35}, fire);
    PowerButton("FireThrow", powers.transform(), "FIRE BALL", {190, 35}, fire);
    PowerButton("LazerEye", powers.transform(), "LASER", {280, 35}, Color(0.8f, 0.1f, 0.15f, 0.85f));
    PowerButton("SuperKick", powers.transform(), "KICK", {370, 35}, Color(0.3f, 0.3f, 0.75f, 0.85f));
    PowerButton("ChangeCloth", powers.transform(), "SUIT", {460, 35}, Color(0.45f, 0.3f, 0.65f, 0.85f));
    const Color tornado(0.45f, 0.5f, 0.55f, 0.85f);
    PowerButton("Tornado", r, "TORNADO", {550, 35}, tornado);
    // Shown in its place while the tornado runs; it sends the same press, which ends it.
    GameObject& end = PowerButton("TornadoEnd", r, "END", {550, 35}, tornado);
    end.GetComponent<ButtonHandler>()->buttonName = "Tornado";
    end.SetActive(false);
    // The bars are 10 high and their positions differ by 16, which leaves 6 between them.
    Meter("ShieldMeter", r, {0, 268}, Color(1.0f, 0.55f, 0.1f, 1.0f));
    Meter("TornadoMeter", r, {0, 252}, Color(0.7f, 0.75f, 0.85f, 1.0f));
}

const bool registered = [] {
    ContentRegistry::AddPrefab({std::string(kFireBallPrefab), BuildFireBall});
    ContentRegistry::AddPrefab(kit::UiPrefab(std::string(kPowerButtonsPrefab), BuildPowerButtons));
    return true;
}();

}  // namespace

// The controller's mAnimator must be set beforehand, because it is read once here and the state
// callbacks are skipped if it is null. Seven abilities are appended: if the list already holds n,
// the super kick lands at index n, the web throw at n + 5 and the tornado at n + 6.
void AddPowers(GameObject& body, QRV::TaviroController& controller) {
    Animator* animator = controller.mAnimator.get();
    AddKickAndShield(body, controller, animator);
    AddFireBallsAndLaser(body, controller, animator);
    AddSuitChange(body, controller, animator);
    Ability<QRV::WebThrowAbility>(body, controller);
    AddTornado(body, controller);
}

// Can be called again for a rebuilt figure, as both materials are simply replaced. A body without
// the suit ability is left alone. A missing torso is logged, while a missing mask just leaves
// maskMaterial null.
void BindSuitToFigure(GameObject& body, Transform& figure) {
    auto* suit = body.GetComponent<QRV::ChangeCharacterMaterialAbility>();
    if (!suit) return;
    suit->mainMaterial = OwnMaterial(figure, "Torso");
    suit->maskMaterial = OwnMaterial(figure, "Mask");
    if (!suit->mainMaterial) Debug::LogWarning("[hero] the figure has no torso; the suit change keeps its look");
}

void WirePowerButtons(GameObject& hero, GameObject& buttons, std::initializer_list<GameObject*> hiddenDuringTornado) {
    // Gives null when the meter or its Slider is missing, and that null is then assigned, so the
    // updaters have to cope without a slider.
    auto slider = [&](const char* path) -> ui::Slider* {
        Transform* t = buttons.transform().Find(path);
        return t ? t->gameObject().GetComponent<ui::Slider>() : nullptr;
    };
    if (auto* shield = hero.GetComponent<QRV::FireTorchUIUpdater>()) shield->slider = slider("ShieldMeter");
    if (auto* tornado = hero.GetComponent<QRV::TornadoUIUpdater>()) tornado->slider = slider("TornadoMeter");
    Transform* powers = buttons.transform().Find("Powers");
    // The meters are bound before this check, so a panel without the "Powers" group still gets
    // them; what is lost is the hiding and swapping of buttons.
    if (!powers) {
        Debug::LogError("[hero] WirePowerButtons needs the placed power buttons; they stay unwired");
        return;
    }
    // This appends, so wiring the same hero twice would list the row twice. The tornado's lists
    // below are assigned afresh and do not grow.
    if (auto* shown = hero.GetComponent<QRV::HandleGamePlayButtons>()) shown->abilitiesButtons.emplace_back(&powers->gameObject());
    if (auto* tornado = hero.GetComponent<QRV::TornadoAbility>()) {
        tornado->buttonToTurnOff = {&powers->gameObject()};
        for (GameObject* go : hiddenDuringTornado)
            if (go) tornado->buttonToTurnOff.emplace_back(go);
        // The start button joins the objects to turn off and the end button becomes the one to
        // turn on, so the two trade places at the same spot on screen.
        if (Transform* start = buttons.transform().Find("Tornado")) tornado->buttonToTurnOff.emplace_back(&start->gameObject());
        if (Transform* end = buttons.transform().Find("TornadoEnd")) tornado->buttonToTurnOn = {&end->gameObject()};
    }
}

}  // namespace content::hero
