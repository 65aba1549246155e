/*
 * Builds a lit, foggy 3D scene with a screen canvas, and moves a capsule around it with a camera
 * behind. BuildWorld creates the player and passes it out through its reference parameter, so it
 * has to run before BuildUi, which ties the Reset button to that player. DemoPlayer::Update turns
 * input into a yaw, a ground position and a jump height, then writes them to the transform as one
 * pose. DemoFollowCamera reads that pose in LateUpdate. Start and the Reset button share
 * ResetPose, so both lead to the same starting state.
 */
#include "content/window_demo/WindowDemo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/ContentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

using namespace engine;

namespace {

// Units per second squared. With the default jumpSpeed of 5 a jump peaks near 5 * 5 / (2 * 15) =
// 0.83 units and lasts about 0.67 s.
constexpr float kGravity = 15.0f;

// A radial fill that keeps turning, to show fill amounts.
class SpinningFill : public MonoBehaviour {
public:
    void Update() override {
        // A quarter turn per second, wrapped at 1: at 5 s the product is 1.25 and the fill shows
        // 0.25, so a full sweep takes 4 s.
        if (auto* image = GetComponent<ui::Image>()) image->SetFillAmount(std::fmod(Time::time() * 0.25f, 1.0f));
    }
};

// Pins a rect to one point of its parent by using the same anchor for both corners. An anchor of
// {1, 1} with position {-110, -50} lies in from the top right corner, whatever the canvas size.
ui::RectTransform* MakeRect(const char* name, Transform& parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    ui::RectTransform& rt = ui::CreateRect(name, parent, pos, size);
    rt.SetAnchors(anchor, anchor);
    // Size and position are written again here because both are measured relative to the anchors
    // just changed.
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return &rt;
}

ui::Text* AddText(ui::RectTransform& rt, const char* text, int size, Color color, ui::TextAnchor align) {
    auto* t = rt.gameObject().AddComponent<ui::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}

GameObject* Box(const std::string& name, Vector3 position, Vector3 scale, Color color) {
    GameObject* go = CreatePrimitive(PrimitiveType::Cube, name);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(scale);
    go->GetComponent<MeshRenderer>()->material().SetColor(color);
    return go;
}

void BuildWorld(GameObject*& player) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(25.0f);
    RenderSettings::SetFogEndDistance(90.0f);
    // Fog and sky share one colour, so distant objects fade into the background instead of
    // standing out against it.
    RenderSettings::SetFogColor(Color(0.62f, 0.72f, 0.85f, 1.0f));
    RenderSettings::SetSkyboxColor(Color(0.62f, 0.72f, 0.85f, 1.0f));
    RenderSettings::SetAmbientLight(Color(0.32f, 0.34f, 0.40f, 1.0f));

    GameObject* sun = GameObject::Create("Sun");
    auto* sunLight = sun->AddComponent<Light>();
    sunLight->type = LightType::Directional;
    sunLight->color = Color(1.0f, 0.96f, 0.88f, 1.0f);
    sunLight->intensity = 0.9f;
    sun->transform().SetRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));

    GameObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
    ground->transform().SetLocalScale(Vector3(4.0f, 1.0f, 4.0f));
    ground->GetComponent<MeshRenderer>()->material().SetColor(Color(0.36f, 0.45f, 0.33f, 1.0f));

    // A ring of crates and a few tall blocks.
    for (int i = 0; i < 24; ++i) {
        // Crates stand 15 degrees apart. For i = 6 the angle is a quarter turn, which gives x = 0
        // and z = 12.
        const float a = static_cast<float>(i) / 24.0f * 6.2831853f;
        const float r = 12.0f;
        // Heights cycle through 0.8, 1.3, 1.8 and 2.3. A box is placed by its centre, so y = h / 2
        // rests it on the ground at 0.
        const float h = 0.8f + static_cast<float>(i % 4) * 0.5f;
        Box("Crate" + std::to_string(i), Vector3(std::cos(a) * r, h * 0.5f, std::sin(a) * r), Vector3(1.4f, h, 1.4f),
            Color::HSVToRGB(static_cast<float>(i) / 24.0f, 0.55f, 0.9f));
    }
    // The first two take x = -6 and the others x = 6, while odd indices take z = 6 and even ones z
    // = -10, so each tower gets its own corner.
    for (int i = 0; i < 4; ++i)
        Box("Tower" + std::to_string(i), Vector3(i < 2 ? -6.0f : 6.0f, 3.0f, i % 2 ? 6.0f : -10.0f),
            Vector3(2.0f, 6.0f, 2.0f), Color(0.75f, 0.75f, 0.78f, 1.0f));

    const struct {
        Vector3 position;
        Color color;
    } lamps[] = {{{-5.0f, 1.5f, 0.0f}, Color(1.0f, 0.55f, 0.2f, 1.0f)}, {{5.0f, 1.5f, 2.0f}, Color(0.3f, 0.55f, 1.0f, 1.0f)}};
    for (const auto& l : lamps) {
        GameObject* lamp = CreatePrimitive(PrimitiveType::Sphere, "Lamp");
        lamp->transform().SetPosition(l.position);
        lamp->transform().SetLocalScale(Vector3(0.4f, 0.4f, 0.4f));
        Material& m = lamp->GetComponent<MeshRenderer>()->material();
        // An unlit sphere shows its plain colour regardless of the scene's lights, so it looks
        // like the source of the point light it carries.
        m.shader = "Unlit/Color";
        m.SetColor(l.color);
        auto* light = lamp->AddComponent<Light>();
        light->type = LightType::Point;
        light->color = l.color;
        light->intensity = 2.0f;
        light->range = 8.0f;
    }

    GameObject* track = GameObject::Create("Track");
    auto* line = track->AddComponent<LineRenderer>();
    // Raised 0.05 above the ground so the two surfaces do not flicker through each other. The loop
    // flag joins the fourth corner back to the first.
    line->SetPositions({{-9, 0.05f, -9}, {9, 0.05f, -9}, {9, 0.05f, 9}, {-9, 0.05f, 9}});
    line->loop = true;
    line->SetWidth(0.25f, 0.25f);
    line->SetColors(Color(1.0f, 1.0f, 1.0f, 0.8f), Color(1.0f, 0.9f, 0.3f, 0.8f));

    GameObject* fountain = GameObject::Create("Fountain");
    fountain->transform().SetPosition(Vector3(0.0f, 0.2f, 5.0f));
    // Tips the local forward axis upward, so the particles spray into the air.
    fountain->transform().SetRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    auto* ps = fountain->AddComponent<ParticleSystem>();
    ps->main.startSpeed = 6.0f;
    ps->main.startLifetime = 1.6f;
    ps->main.startSize = 0.35f;
    ps->main.gravityModifier = 0.8f;
    ps->main.startColor = Color(0.6f, 0.85f, 1.0f, 0.9f);
    // With a lifetime of 1.6 s this keeps about 60 * 1.6 = 96 particles alive once the fountain is
    // running.
    ps->emission.rateOverTime = 60.0f;
    ps->shape.angle = 12.0f;
    ps->overLifetime.enabled = true;
    ps->overLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);

    // No position is set here; DemoPlayer::Start moves the capsule to its startPosition.
    player = CreatePrimitive(PrimitiveType::Capsule, "Player");
    player->GetComponent<MeshRenderer>()->material().SetColor(Color(0.9f, 0.2f, 0.25f, 1.0f));
    // A child of the capsule, set ahead of it, so the facing of an otherwise round body can be
    // seen.
    GameObject* nose = CreatePrimitive(PrimitiveType::Cube, "Nose", &player->transform());
    nose->transform().SetLocalPosition(Vector3(0.0f, 0.5f, 0.5f));
    nose->transform().SetLocalScale(Vector3(0.3f, 0.3f, 0.4f));
    nose->GetComponent<MeshRenderer>()->material().SetColor(Color(1.0f, 0.9f, 0.3f, 1.0f));
    auto* trail = player->AddComponent<TrailRenderer>();
    trail->time = 1.2f;
    trail->SetSharedMaterial(nullptr);
    trail->startWidth = 0.5f;
    trail->endWidth = 0.0f;
    trail->startColor = Color(1.0f, 0.4f, 0.3f, 0.7f);
    trail->endColor = Color(1.0f, 0.8f, 0.3f, 0.0f);
    player->AddComponent<DemoPlayer>();

    GameObject* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    auto* camera = cameraGo->AddComponent<Camera>();
    camera->fieldOfView = 60.0f;
    camera->farClipPlane = 200.0f;
    cameraGo->AddComponent<DemoFollowCamera>()->target = player;
}

void BuildUi(GameObject* player) {
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    Transform& canvas = ui::CreateScreenCanvas("Canvas").transform();

    ui::RectTransform* band = MakeRect("TitleBand", canvas, {0.5f, 1.0f}, {0, -50}, {760, 76});
    band->gameObject().AddComponent<ui::Image>()->color = Color(0.05f, 0.07f, 0.12f, 0.75f);
    // DemoPlayer::Update ignores drags that begin on the UI, so the band and its text stay out of
    // hit tests and a drag may start over them.
    band->gameObject().GetComponent<ui::Image>()->raycastTarget = false;
    ui::RectTransform* title = MakeRect("Title", *band, {0.5f, 0.5f}, {0, 0}, {740, 70});
    AddText(*title, "Rooftop \xE2\x80\x94 window demo", 44, Color(1.0f, 220.0f / 255.0f, 0.0f, 1.0f),
            ui::TextAnchor::MiddleCenter);

    ui::RectTransform* hint = MakeRect("Hint", canvas, {0.5f, 0.0f}, {0, 34}, {1200, 40});
    auto* hintText = AddText(*hint, "WASD or arrows: move  \xC2\xB7  drag: turn  \xC2\xB7  Space: jump  \xC2\xB7  F3: frame stats", 24,
                             Color::white, ui::TextAnchor::MiddleCenter);
    hint->gameObject().AddComponent<ui::Shadow>()->effectDistance = {2, -2};
    (void)hintText;

    ui::RectTransform* reset = MakeRect("ResetButton", canvas, {1.0f, 1.0f}, {-110, -50}, {170, 60});
    reset->gameObject().AddComponent<ui::Image>()->color = Color(0.2f, 0.55f, 0.9f, 1.0f);
    auto* button = reset->gameObject().AddComponent<ui::Button>();
    ui::RectTransform* label = MakeRect("Label", *reset, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label->StretchToParent();
    AddText(*label, "Reset", 28, Color::white, ui::TextAnchor::MiddleCenter);
    auto* click = reset->gameObject().AddComponent<AudioSource>();
    // The clip is meant for the click listener below and must not sound when the scene starts.
    click->playOnAwake = false;
    click->clip = AudioClip::Load("ui_click");

    ui::RectTransform* dial = MakeRect("Dial", canvas, {0.0f, 1.0f}, {70, -60}, {80, 80});
    auto* dialImage = dial->gameObject().AddComponent<ui::Image>();
    dialImage->color = Color(1.0f, 1.0f, 1.0f, 0.85f);
    dialImage->type = ui::ImageType::Filled;
    dialImage->fillMethod = ui::FillMethod::Radial360;
    dialImage->fillOrigin = 2;
    dialImage->raycastTarget = false;
    dial->gameObject().AddComponent<SpinningFill>();

    Ref<GameObject> playerRef(player);
    Ref<AudioSource> clickRef(click);
    // The two Refs are tested separately, so the click still plays if the player is gone.
    button->onClick.AddListener([playerRef, clickRef] {
        if (playerRef)
            if (auto* p = playerRef->GetComponent<DemoPlayer>()) p->ResetPose();
        if (clickRef) clickRef->Play();
    });
}

void BuildWindowDemo() {
    GameObject* player = nullptr;
    BuildWorld(player);
    BuildUi(player);
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 50, "WindowDemo", BuildWindowDemo);

}  // namespace

void DemoPlayer::Start() { ResetPose(); }

// Clears the stored yaw, height and speed along with the transform, because Update rebuilds the
// pose from them and would bring the old turn and height back on the next frame. The drag flag is
// left alone, so a drag in progress carries on.
void DemoPlayer::ResetPose() {
    yaw_ = 0.0f;
    height_ = 0.0f;
    verticalSpeed_ = 0.0f;
    transform().SetPosition(startPosition);
    transform().SetRotation(Quaternion::identity);
    // Cleared after the move, so no streak is drawn from the old place to the start.
    if (auto* trail = GetComponent<TrailRenderer>()) trail->Clear();
}

void DemoPlayer::Update() {
    const float dt = Time::deltaTime();
    // A drag turns the player unless it began on the UI.
    if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1)) {
        const ui::EventSystem* es = ui::EventSystem::current();
        // Decided once, at the press: a drag that began on the scene keeps turning the player when
        // it crosses a button. With no event system, any press counts as a drag.
        dragging_ = !(es && es->IsPointerOverGameObject(ui::kMousePointerId));
    }
    if (!Input::GetMouseButton(0) && !Input::GetMouseButton(1)) dragging_ = false;
    // Without a drag the mouse itself does not turn the player; only the virtual axis does.
    const float look = dragging_ ? Input::GetAxis("Mouse X") : VirtualInput::GetAxis("Mouse X");
    // Not scaled by dt, since the mouse axis is already the movement of this frame. A 50-pixel
    // drag gives 5 units and so 20 degrees.
    yaw_ += look * turnPerAxisUnit;

    const Quaternion facing = Quaternion::Euler(0.0f, yaw_, 0.0f);
    const Vector3 forward = facing * Vector3::forward;
    const Vector3 right = facing * Vector3::right;
    Vector3 move = forward * Input::GetAxis("Vertical") + right * Input::GetAxis("Horizontal");
    // Two full axes would give a length of 1.41, so the vector is cut to 1. Shorter ones are kept,
    // which lets a half-pushed stick walk slowly.
    if (move.sqrMagnitude() > 1.0f) move = move.normalized();
    Vector3 p = transform().position() + move * (speed * dt);
    // Each axis is limited by itself, so a player pushing diagonally into an edge slides along it.
    // arenaHalfSize must not be negative, as std::clamp needs its low bound first.
    p.x = std::clamp(p.x, -arenaHalfSize, arenaHalfSize);
    p.z = std::clamp(p.z, -arenaHalfSize, arenaHalfSize);

    // Jumps start only from the ground, where height_ is exactly 0.
    if (height_ <= 0.0f && Input::GetButtonDown("Jump")) verticalSpeed_ = jumpSpeed;
    verticalSpeed_ -= kGravity * dt;
    // Speed changes before height. In a first jump frame of 0.02 s the speed goes from 5 to 4.7
    // and the height to 0.094. On the ground the small negative result is held at 0.
    height_ = std::max(0.0f, height_ + verticalSpeed_ * dt);
    // The exact comparison works because std::max returns the literal 0 on landing. Without the
    // reset, downward speed would keep growing while the player stands.
    if (height_ == 0.0f) verticalSpeed_ = 0.0f;
    // height_ counts from the start height, not from the ground plane, because the capsule is
    // placed by its centre.
    p.y = startPosition.y + height_;
    transform().SetPositionAndRotation(p, facing);
}

// Runs after the Update calls of the frame, so the camera follows the pose the player has just
// taken instead of trailing by a frame.
void DemoFollowCamera::LateUpdate() {
    if (!target) return;
    const Transform& t = target->transform();
    const Vector3 flatForward = t.rotation() * Vector3::forward;
    // For a player at (0, 1, -4) facing +z, the defaults put the camera at (0, 4.5, -11), looking
    // at (0, 1.8, -4). The position is set first because LookAt aims from it.
    transform().SetPosition(t.position() - flatForward * distance + Vector3::up * height);
    transform().LookAt(t.position() + Vector3::up * 0.8f);
}

}  // namespace content
