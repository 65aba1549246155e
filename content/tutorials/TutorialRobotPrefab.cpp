// The scripted tutorial robot: a figure on a kinematic capsule body carrying the tutorial animator and the
// components of the lessons it plays (rope flight, climbing, sprint, drop and glide, the rope drag, the fire
// balls, the suit change, the weapon grab and the flight), with its rope, wall sensor, hand and gun. Its
// follow camera "RobotCamera" is a separate prefab that the robot's steps switch on.
#include "content/ContentRegistry.h"
#include "content/hero/HeroPrefab.h"
#include "content/tutorials/TutorialPrefabs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigurePose.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "platform/camerarig/VirtualCamera.h"
#include "tutorials/ChangeWeaponTutorial.h"
#include "tutorials/Climbing1.h"
#include "tutorials/FlyPlayer.h"
#include "tutorials/GroundCheckerScriptTutorial.h"
#include "tutorials/MagicAttack.h"
#include "tutorials/RopeDrag.h"
#include "tutorials/RopeTutorial.h"
#include "tutorials/ThrowFireBallTutorial.h"
#include "tutorials/TutorialAnimationGun.h"
#include "tutorials/TutorialSprintEnd.h"
#include "tutorials/TutorialWebThrow.h"

namespace content::tutorials {
namespace {

using namespace engine;

// Body size in metres. The sensor, hand and gun offsets below are separate numbers measured from
// the feet, so a change of height means checking them too.
constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.35f;

// Makes an empty child placed relative to its parent, so it moves and turns with the robot.
GameObject* Child(const char* name, Transform& parent, const Vector3& at) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    return go;
}

// Builds the robot from the bottom up: body and animator first, then climbing, then the rope
// lesson and the sprint end that refer to them. Only references inside the robot are set here;
// buttons, targets, the camera and the controller live in other prefabs and come from
// WireTutorial.
void BuildRobot(GameObject& root) {
    root.SetLayer(kRobotLayer);
    auto* capsule = root.AddComponent<CapsuleCollider>();
    capsule->SetHeight(kHeight);
    capsule->SetRadius(kRadius);
    // Half the height puts the capsule from 0 to 1.8, so the root's origin is at the feet and the
    // robot can be placed directly on a ground mark.
    capsule->SetCenter({0.0f, kHeight / 2.0f, 0.0f});
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(80.0f);
    // Kinematic keeps gravity from moving the robot while the lessons script it. The Drop button
    // makes the body dynamic, and from then on the frozen rotation keeps the capsule from
    // toppling.
    body->SetIsKinematic(true);
    body->SetConstraints(FreezeRotation);
    auto* animator = root.AddComponent<Animator>("animators/tutorial_robot");
    // The clips must not move the root, because its position belongs to the lesson scripts and the
    // body.
    animator->applyRootMotion = false;
    // Behaviours attach by state name. "GunGrab" must match the state that the weapon button plays
    // in WireTutorial, or the gun behaviour would not run with it.
    animator->AddStateBehaviour<ThrowFireBallTutorial>("FireBall");
    animator->AddStateBehaviour<TutorialAnimationGun>("GunGrab");

    GameObject* model = GameObject::Create("Model", &root.transform());
    BuildFigure(*model, FigureModel::Load("models/hero_armour"));
    model->AddComponent<FigurePose>();

    GameObject* sensorObject = Child("ClimbingSensors", root.transform(), {0, 0, 0});
    auto* sensors = sensorObject->AddComponent<ClimbingSensors>();
    // Two heights, near the head and near the feet, both on the body's axis. A level ray of 1.2
    // from there reaches 0.85 beyond the capsule's radius of 0.35.
    sensors->TopPoint = &Child("TopPoint", sensorObject->transform(), {0, 1.6f, 0})->transform();
    sensors->BottomPoint = &Child("BottomPoint", sensorObject->transform(), {0, 0.3f, 0})->transform();
    sensors->playerTransform = &root.transform();
    sensors->RaycastLength = 1.2f;

    auto* climbing = root.AddComponent<Climbing1>();
    climbing->climbingSensors = sensors;
    climbing->MainAnimator = animator;
    climbing->rb = body;
    climbing->climbSpeed = 1.0f;
    auto* probe = root.AddComponent<GroundCheckerScriptTutorial>();
    // The mask is 1, layer 0 alone. Buildings on layer 9 have bit 512 and the robot's root on
    // layer 10 has bit 1024, so neither matches.
    probe->groundLayer = 1 << 0;  // the ground, not the buildings' roofs
    probe->distToGround = 1.0f;

    // One rope serves both the rope flight and the rope drag, so a change to its state or look
    // affects both lessons.
    Rope* rope = content::hero::BuildRope(root, {0.3f, 1.4f, 0.3f});
    auto* ropeLesson = root.AddComponent<RopeTutorial>();
    ropeLesson->anim = animator;
    ropeLesson->rope = rope;
    ropeLesson->player = &root;
    ropeLesson->climbing = climbing;

    // Ties the sprint to the climb and the rope flight: it must share their very components, not
    // copies, since all three act on the same robot.
    auto* sprintEnd = root.AddComponent<TutorialSprintEnd>();
    sprintEnd->tutorialRobotAnimator = animator;
    sprintEnd->m_Climbing = climbing;
    sprintEnd->m_RopeTutorial = ropeLesson;

    auto* drag = root.AddComponent<RopeDrag>();
    drag->rope = rope;

    GameObject* hand = Child("LeftHand", root.transform(), {-0.3f, 1.3f, 0.3f});
    (void)hand;
    auto* thrower = root.AddComponent<TutorialWebThrow>();
    thrower->anim = animator;
    thrower->rigidbody = body;
    // The throw point lies half a metre ahead of the root, outside the capsule's 0.35 radius.
    thrower->webPoint = &Child("WebPoint", root.transform(), {0.3f, 1.3f, 0.5f})->transform();
    GameObject* flames = Child("HandFlames", root.transform(), {0.0f, 1.3f, 0.4f});
    auto* ps = flames->AddComponent<ParticleSystem>();
    ps->main.startSpeed = 1.0f;
    ps->main.startLifetime = 0.4f;
    ps->main.startSize = 0.2f;
    ps->main.startColor = Color(1.0f, 0.5f, 0.1f, 0.9f);
    // Without this the hand would burn from the moment the robot is placed; the thrower holds the
    // system instead.
    ps->main.playOnAwake = false;
    thrower->particles.emplace_back(ps);

    auto* magic = root.AddComponent<MagicAttack>();
    magic->mRidibody = body;
    magic->mAnimator = animator;
    auto* whoosh = Child("SuitSound", root.transform(), {0, 1, 0})->AddComponent<AudioSource>();
    whoosh->clip = AudioClip::Load("objective_start");
    // Both sounds stay silent at start for the same reason: MagicAttack holds the two sources, and
    // they would otherwise play as the scene opens.
    whoosh->playOnAwake = false;
    magic->aud = whoosh;
    auto* blast = Child("BlastSound", root.transform(), {0, 1, 0})->AddComponent<AudioSource>();
    blast->clip = AudioClip::Load("complete_text");
    blast->playOnAwake = false;
    magic->blastEffect = blast;

    // A plain box parented to the root, so it follows the robot; ChangeWeaponTutorial holds the
    // object as its weapon.
    GameObject* gun = CreatePrimitive(PrimitiveType::Cube, "LessonGun", &root.transform());
    gun->transform().SetLocalPosition({0.3f, 1.2f, 0.45f});
    gun->transform().SetLocalScale({0.1f, 0.15f, 0.5f});
    if (auto* renderer = gun->GetComponent<MeshRenderer>()) renderer->material().SetColor(Color(0.15f, 0.15f, 0.18f, 1.0f));
    auto* weaponLesson = root.AddComponent<ChangeWeaponTutorial>();
    weaponLesson->weapon = gun;

    auto* fly = root.AddComponent<FlyPlayer>();
    fly->Player_ = &root;
    fly->isTutorial = true;
    GameObject* fire = Child("FlyFire", root.transform(), {0, 0.2f, 0});
    auto* jets = fire->AddComponent<ParticleSystem>();
    jets->main.startSpeed = 3.0f;
    jets->main.startLifetime = 0.5f;
    jets->main.startSize = 0.25f;
    jets->main.startColor = Color(1.0f, 0.6f, 0.2f, 0.9f);
    // The whole object is hidden, not just the particle system, because FlyPlayer is given the
    // object to work with.
    fire->SetActive(false);
    fly->FireParticles = fire;
}

void BuildRobotCamera(GameObject& root) {
    root.AddComponent<Camera>();
    auto* cam = root.AddComponent<platform::camerarig::VirtualCamera>();
    // To the right, above and five metres behind the robot. The scene sets whom to follow and look
    // at.
    cam->followOffset = {1.5f, 2.2f, -5.0f};
    cam->blendTime = 0.4f;
    // Starts inactive so that the hero's camera keeps the view until a step switches this one on
    // by its name.
    root.SetActive(false);
}

void BuildFireBall(GameObject& root) {
    GameObject* look = CreatePrimitive(PrimitiveType::Sphere, "Model", &root.transform());
    // A sphere scaled to 0.4 has a radius of 0.2, the same as the collider on the root; change
    // them together.
    look->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
    if (auto* renderer = look->GetComponent<MeshRenderer>()) renderer->material().SetColor(Color(1.0f, 0.45f, 0.1f, 1.0f));
    // The primitive's own collider goes, which leaves the root's sphere as the ball's single
    // collision shape, next to the body it belongs to.
    if (auto* col = look->GetComponent<Collider>()) Destroy(col);
    auto* sphere = root.AddComponent<SphereCollider>();
    sphere->SetRadius(0.2f);
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(1.0f);
    // Without gravity a thrown ball keeps a straight line toward its aim.
    body->SetUseGravity(false);
    // A ball that flew off is gone after a few seconds.
    Destroy(&root, 4.0f);
}

// One initialiser registers three prefabs. The scene places "RobotCamera" by this same literal, so
// rename it in both places.
const bool registered = [] {
    ContentRegistry::AddPrefab({std::string(kRobotPrefab), BuildRobot});
    ContentRegistry::AddPrefab({"RobotCamera", BuildRobotCamera});
    ContentRegistry::AddPrefab({std::string(kFireBallPrefab), BuildFireBall});
    return true;
}();

}  // namespace
}  // namespace content::tutorials
