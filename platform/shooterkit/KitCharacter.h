#pragma once
// The kit character: the hero's controller of the shooter kit, as far as its actions reach into it. It holds
// its animator, rigid body, collider and camera, holsters through the item switcher (item -1), answers the
// message "enableMove" (movement back on after a vehicle), and has the driving pose the drive action puts it
// in and takes it out of.
// Choices: the pose is the set of flags and animator values the drive action names; "enableMove" and
// `SetDrivingPose(false)` both turn movement on. Collisions ignored with a vehicle go through the engine's
// per-pair switch, so a character without a collider ignores nothing.
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace shooter_kit {

class ItemSwitcher;

class KitCharacter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Camera> characterCamera;
    engine::Ref<ItemSwitcher> itemSwitcher;

    bool isDriving = false;
    bool isJumping = false;
    bool isGrounded = true;
    bool canMove = true;
    bool locomotionEnabled = true;
    float velocityMultiplier = 1.0f;

    void Awake() override;

    // Item -1 holsters whatever is held.
    void SwitchItem(int switchId);
    // The driving pose (true) or the walking pose (false).
    void SetDrivingPose(bool driving);
    void IgnoreCollisionsWith(engine::GameObject& vehicle, bool ignore);
    void EnableMove() { canMove = true; }
};

}  // namespace shooter_kit
