#pragma once
// The kit's character-action base: an action sits beside the kit character and gets the character's parts
// handed to it when it wakes. The base's own Awake and Update fill two slots that actions override:
// `OnActionAwake` once the parts are taken, and `ActionUpdate` every frame while the action is enabled.
// Choice: parts missing on the object stay empty; an action checks before use, as the kit's actions do.
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace shooter_kit {

class KitCharacter;

class CharacterAction : public engine::MonoBehaviour {
public:
    engine::Ref<KitCharacter> character;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Camera> characterCamera;

    void Awake() final;
    void Update() final { ActionUpdate(); }

protected:
    virtual void OnActionAwake() {}
    virtual void ActionUpdate() {}
};

}  // namespace shooter_kit
