/*
 * Builds a whole scene in code: two cameras, lights, a ground plane, a capsule bot with its
 * components, on-screen controls and a timeline director. The bot is the hub: the wave button
 * sends it a message, the slider writes its walk speed, and DemoBot turns both into animator
 * parameters. The close camera trails the bot through FollowShot. Static initialisation only
 * registers the builder; the objects appear when the engine runs it.
 */
#include "content/animation_demo/AnimationDemo.h"

#include "content/ContentRegistry.h"
#include "content/animation_demo/DemoBot.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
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
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content {

using namespace engine;

namespace {

// Keeps a camera at a fixed offset from its target, looking at it: the close shot finds the bot wherever its
// walk left it.
class FollowShot : public MonoBehaviour {
public:
    Ref<GameObject> target;
    Vector3 offset;
    // Reads only the target's position, which DemoBot::LateUpdate leaves alone, so it does not
    // matter which of the two runs first.
    void LateUpdate() override {
        if (!target) return;
        const Vector3 at = target->transform().position();
        // The offset is in world axes, so the camera does not swing round when the bot turns. With
        // the bot at (0, 1, 0) and an offset of (2, 1, -3), it stands at (2, 2, -3).
        transform().SetPosition(at + offset);
        transform().LookAt(at);
    }
};

Camera* MakeCamera(const char* name, Transform& parent, const Vector3& position, const Vector3& lookAt) {
    GameObject* go = GameObject::Create(name, &parent);
    // Position goes first because LookAt aims from wherever the object stands at that moment.
    go->transform().SetPosition(position);
    go->transform().LookAt(lookAt);
    return go->AddComponent<Camera>();
}

ui::RectTransform* MakeRect(const char* name, Transform& parent, Vector2 pos, Vector2 size) {
    return &ui::CreateRect(name, parent, pos, size);
}

void AddLabel(Transform& parent, const char* text) {
    ui::RectTransform* rt = MakeRect("Label", parent, {0, 0}, {0, 0});
    // Stretching ties the label to its parent's rectangle, which is why a zero size is enough
    // above.
    rt->StretchToParent();
    auto* label = rt->gameObject().AddComponent<ui::Text>();
    label->text = text;
    label->fontSize = 22;
    label->alignment = ui::TextAnchor::MiddleCenter;
    // Lets clicks pass through the text to the button behind it.
    label->raycastTarget = false;
}

// A wave button and a walk-speed slider drive the bot through its messages and fields.
void BuildControls(DemoBot& brain) {
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    GameObject* canvasGo = &ui::CreateScreenCanvas("Canvas", 0, 0.0f).gameObject();

    ui::RectTransform* waveRect = MakeRect("WaveButton", canvasGo->transform(), {-480, -280}, {220, 70});
    waveRect->gameObject().AddComponent<ui::Image>()->color = Color(0.2f, 0.6f, 0.9f, 1.0f);
    auto* wave = waveRect->gameObject().AddComponent<ui::Button>();
    AddLabel(*waveRect, "Wave");
    // Both listeners copy this Ref and test it before use, because they outlive this function and
    // may fire when the bot is gone.
    Ref<DemoBot> bot(&brain);
    wave->onClick.AddListener([bot] {
        // Wave is private in DemoBot, so the click goes through the handler registered in its
        // Awake; the two strings must match.
        if (bot) bot->gameObject().SendMessage("Wave");
    });

    ui::RectTransform* speedRect = MakeRect("WalkSpeed", canvasGo->transform(), {-180, -280}, {300, 30});
    speedRect->gameObject().AddComponent<ui::Image>()->color = Color(0.15f, 0.15f, 0.2f, 0.9f);
    auto* speed = speedRect->gameObject().AddComponent<ui::Slider>();
    // The range is set before the value so that the bot's current speed is not clamped to the
    // slider's default limits.
    speed->SetMinValue(0.5f);
    speed->SetMaxValue(3.0f);
    speed->SetValueWithoutNotify(brain.walkSpeed);
    speed->onValueChanged.AddListener([bot](float v) {
        // Changes only the field: the animator receives the new speed at the next nonzero
        // SetWalking call.
        if (bot) bot->walkSpeed = v;
    });
}

}  // namespace

void BuildAnimationDemo() {
    RenderSettings::SetAmbientLight(Color(0.35f, 0.37f, 0.42f));

    GameObject* root = GameObject::Create("AnimationDemo");

    GameObject* cameras = GameObject::Create("Cameras", &root->transform());
    Camera* wide = MakeCamera("Wide", cameras->transform(), Vector3(0, 4, -9), Vector3(0, 1, 2));
    wide->gameObject().SetTag("MainCamera");
    wide->gameObject().AddComponent<AudioListener>();
    Camera* close = MakeCamera("Close", cameras->transform(), Vector3(2, 2, 1), Vector3(0, 1, 4));
    // The higher depth puts this view over the wide one once it is enabled; until then the wide
    // view shows.
    close->depth = 1.0f;
    close->SetEnabled(false);
    auto* follow = close->gameObject().AddComponent<FollowShot>();
    follow->offset = Vector3(2.0f, 1.0f, -3.0f);

    GameObject* sun = GameObject::Create("Sun", &root->transform());
    sun->transform().SetRotation(Quaternion::Euler(50, -30, 0));
    Light* sunLight = sun->AddComponent<Light>();
    sunLight->type = LightType::Directional;
    sunLight->shadows = LightShadows::Soft;

    GameObject* spot = GameObject::Create("Spotlight", &root->transform());
    spot->transform().SetPosition(Vector3(0, 5, 4));
    spot->transform().SetRotation(Quaternion::Euler(90, 0, 0));
    // Pitched 90 degrees, it shines straight down from a height of 5; a 40 degree cone lights a
    // circle of radius about 1.8 (5 × tan 20°).
    Light* spotLight = spot->AddComponent<Light>();
    spotLight->type = LightType::Spot;
    spotLight->color = Color(1.0f, 0.85f, 0.6f);
    spotLight->intensity = 2.0f;
    spotLight->spotAngle = 40.0f;
    spot->SetActive(false);

    GameObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground", &root->transform());
    ground->GetComponent<MeshRenderer>()->material().SetColor(Color(0.3f, 0.32f, 0.3f));

    GameObject* bot = CreatePrimitive(PrimitiveType::Capsule, "Bot", &root->transform());
    bot->transform().SetPosition(Vector3(0, 1, 0));
    bot->GetComponent<MeshRenderer>()->material().SetColor(Color(0.2f, 0.55f, 0.9f));
    GameObject* head = CreatePrimitive(PrimitiveType::Sphere, "Head", &bot->transform());
    head->transform().SetLocalPosition(Vector3(0, 0.8f, 0));
    head->transform().SetLocalScale(Vector3(0.6f, 0.6f, 0.6f));

    auto* animator = bot->AddComponent<Animator>("animators/demo_bot");
    auto* voice = bot->AddComponent<AudioSource>();
    voice->playOnAwake = false;
    voice->spatialBlend = 1.0f;
    auto* trail = bot->AddComponent<TrailRenderer>();
    trail->time = 1.5f;
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
    trail->startColor = Color(0.4f, 0.8f, 1.0f, 0.8f);

    GameObject* dustObject = GameObject::Create("Dust", &bot->transform());
    // One unit below the bot's origin, which is at y = 1, so the dust starts at ground height.
    dustObject->transform().SetLocalPosition(Vector3(0, -1, 0));
    // Turns the emitter's forward axis upwards, so that the puffs rise.
    dustObject->transform().SetLocalRotation(Quaternion::Euler(-90, 0, 0));
    auto* dust = dustObject->AddComponent<ParticleSystem>();
    dust->main.playOnAwake = false;
    dust->main.startLifetime = 0.6f;
    dust->main.startSpeed = 1.2f;
    dust->main.startSize = 0.15f;
    dust->main.startColor = Color(0.8f, 0.75f, 0.6f, 0.8f);
    dust->main.gravityModifier = 0.3f;
    // With continuous emission off, particles come from the Emit call in DemoBot::OnFootstep.
    dust->emission.enabled = false;
    dust->overLifetime.enabled = true;

    follow->target = bot;
    // Must follow the bot's SetPosition, since DemoBot::Awake records the current position as
    // home. Awake does not touch the three references, so they can be filled in afterwards.
    auto* brain = bot->AddComponent<DemoBot>();
    brain->animator = animator;
    brain->voice = voice;
    brain->dust = dust;
    BuildControls(*brain);

    auto* director = root->AddComponent<PlayableDirector>("timelines/demo_intro");
    director->playOnAwake = true;
}

namespace {
// Order 1000 sorts after the placeholder's 900, so FirstScene does not pick this scene while the
// placeholder is registered.
const bool registered = ContentRegistry::AddScene(order::kDemos, "AnimationDemo", BuildAnimationDemo);
}  // namespace

}  // namespace content
