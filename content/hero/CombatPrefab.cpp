/*
 * Equips a hero body for close combat: fist and melee abilities, animator callbacks that time the
 * strikes, and a bat for the inventory. AddCloseCombat creates the limb hitboxes under the body
 * and stores them in CombatAbility. BindHitboxesToFigure later reads them back from that component
 * and moves them to the figure's bones, so it has no limb boxes to move if it runs first. It may
 * run again whenever the figure is replaced. The bat's hitbox is not among those it moves.
 */
#include "content/hero/CombatPrefab.h"
#include "content/hero/HitboxBuilder.h"

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "hero/CancelCustomAction.h"
#include "hero/CharacterInventory.h"
#include "hero/CombatAbility.h"
#include "hero/CombatAnimCallBack.h"
#include "hero/CombatAttackSequencer.h"
#include "hero/CustomActionCallBack.h"
#include "hero/DoingCombat.h"
#include "hero/Hitbox.h"
#include "hero/MeeleWeapon.h"
#include "hero/MelleAbility.h"
#include "hero/MellWeaponAnimCallBack.h"
#include "hero/SuperKickAbility.h"
#include "hero/TaviroController.h"
#include "hero/WeaponsDocument.h"

namespace content::hero {

using namespace engine;

namespace {

constexpr float kPunchDamage = 20.0f;
constexpr float kKickDamage = 30.0f;
// The attack variants: right punch, left punch, right kick.
constexpr int kAttackVariants = 3;

// One attack state, the limb that strikes in it, and the window in which that limb's hitbox
// counts. The times are fractions of the clip, not seconds: 0.3 to 0.65 on a two-second clip means
// 0.6 s to 1.3 s.
struct Strike {
    const char* state;
    QRV::BodyPart part;
    float from;
    float to;
};
// The sequencer's max uses the same count, so change both together. A missing row would be
// zero-filled and pass a null state name to the animator; an extra row does not compile.
const Strike kStrikes[kAttackVariants] = {
    {"Attack_0", QRV::BodyPart::RightHand, 0.3f, 0.65f},
    {"Attack_1", QRV::BodyPart::LeftHand, 0.3f, 0.65f},
    {"Attack_2", QRV::BodyPart::RightLeg, 0.35f, 0.7f},
};

// The volumes on the bones: a bone's -Y runs down the limb, so the box reaches a little past the fist or the
// toes whichever way the clip swings it. Generous, as a rigid figure's limbs pass a target quickly.
struct LimbBox {
    Vector3 at;
    Vector3 size;
};
// With the collider centred on its transform, the box spans 0.25 either side of -0.08, so it
// reaches 0.33 down the limb from the bone and 0.17 back up it.
const LimbBox kFist{{0.0f, -0.08f, 0.0f}, {0.38f, 0.5f, 0.38f}};
const LimbBox kFoot{{0.0f, -0.05f, 0.12f}, {0.4f, 0.4f, 0.55f}};
const LimbBox kSuperKickFoot{{0.0f, -0.05f, 0.15f}, {0.9f, 0.9f, 1.0f}};

// Searches depth first, the root included, so a bone is found by bare name wherever it sits in the
// skeleton. If a name occurs twice, the first in child order wins; null means there is none.
Transform* FindBone(Transform& root, const char* name) {
    if (root.gameObject().name() == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (Transform* found = FindBone(*root.GetChild(i), name)) return found;
    return nullptr;
}

// Overwrites `out` only when the key exists with a fitting type, so the caller's default survives
// a missing or mistyped entry.
template <class T>
void Read(const nlohmann::json& entry, const char* key, T& out) {
    // Indexing a const json object with an absent key is undefined, so this test has to come
    // first.
    if (!entry.contains(key)) return;
    const nlohmann::json& v = entry[key];
    if constexpr (std::is_same_v<T, std::string>) {
        if (v.is_string()) out = v.get<std::string>();
    } else if (v.is_number()) {
        out = v.get<T>();
    }
}

}  // namespace

void AddCloseCombat(GameObject& body, QRV::TaviroController& controller) {
    auto* combat = body.AddComponent<QRV::CombatAbility>();
    combat->isAbilityActive = true;
    // The hero starts bare-handed, before any equip is announced.
    combat->combatIsActive = true;
    controller.allAbilities.emplace_back(combat);
    const Vector3 fist{0.45f, 0.45f, 0.6f};
    const Vector3 foot{0.5f, 0.6f, 0.7f};
    combat->rightHandHitBox = MakeHitbox("RightHandHitbox", body.transform(), {0.2f, 1.35f, 0.55f}, fist, kPunchDamage);
    combat->leftHandHitBox = MakeHitbox("LeftHandHitbox", body.transform(), {-0.2f, 1.35f, 0.55f}, fist, kPunchDamage);
    combat->rightLegHitBox = MakeHitbox("RightLegHitbox", body.transform(), {0.15f, 0.7f, 0.6f}, foot, kKickDamage);
    combat->leftLegHitBox = MakeHitbox("LeftLegHitbox", body.transform(), {-0.15f, 0.7f, 0.6f}, foot, kKickDamage);

    auto* melee = body.AddComponent<QRV::MelleAbility>();
    melee->isAbilityActive = true;
    melee->showHideWeapon = true;
    controller.allAbilities.emplace_back(melee);

    Animator* animator = controller.mAnimator.get();
    // Both abilities are already in the controller's list here; only the state callbacks are left
    // out.
    if (!animator) return;
    // A controller without these states (a missing asset) gets no callbacks and the hero simply does not strike.
    if (auto* sequencer = animator->AddStateBehaviour<QRV::CombatAttackSequencer>("Combat"))
        sequencer->max = kAttackVariants;
    animator->AddStateBehaviour<QRV::DoingCombat>("Combat");
    for (const Strike& s : kStrikes) {
        if (auto* strike = animator->AddStateBehaviour<QRV::CombatAnimCallBack>(s.state)) {
            strike->part = s.part;
            strike->enableColliderNormalizedTime = s.from;
            strike->disableCameraNormalizeTime = s.to;
        }
        animator->AddStateBehaviour<QRV::CustomActionCallBack>(s.state);
    }
    animator->AddStateBehaviour<QRV::MellWeaponAnimCallBack>("MeleeSwing");
    animator->AddStateBehaviour<QRV::CustomActionCallBack>("MeleeSwing");
    animator->AddStateBehaviour<QRV::CancelCustomAction>("Idle");
}

void AddMeleeWeapons(GameObject& body) {
    auto* inventory = body.GetComponent<QRV::CharacterInventory>();
    // A path from the body itself, not the figure's bone of the same name that FindBone looks up.
    // The check comes before anything is created, so a failure leaves no half-built bat.
    Transform* hand = body.transform().Find("RightShoulder/RightHand");
    if (!inventory || !hand) {
        Debug::LogError("[hero] the bat needs the hero's inventory and right hand; no melee weapon");
        return;
    }
    GameObject* go = GameObject::Create("Bat", hand);
    go->transform().SetLocalEulerAngles({-60.0f, 0.0f, 0.0f});
    GameObject* look = CreatePrimitive(PrimitiveType::Cylinder, "Model", &go->transform());
    look->transform().SetLocalPosition({0.0f, 0.0f, 0.4f});
    // The cylinder stands along Y; the quarter turn lays it along the bat's Z, the axis on which
    // its centre is pushed 0.4 forward.
    look->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    look->transform().SetLocalScale({0.07f, 0.4f, 0.07f});
    if (auto* r = look->GetComponent<MeshRenderer>()) r->material().SetColor(Color(0.55f, 0.35f, 0.18f, 1.0f));
    auto* bat = go->AddComponent<QRV::MeeleWeapon>();
    bat->weaponIdShop = "BB0";
    bat->weaponId = 5;
    bat->damage = 35.0f;
    bat->weaponImage.name = "bat";
    // Must come after the defaults and before the hitbox is made, as MakeHitbox is handed the
    // damage below. If the document says 50, Read replaces the 35 and the hitbox gets 50 too.
    const QRV::WeaponsDocument doc = QRV::WeaponsDocument::Load();
    if (const nlohmann::json* entry = doc.Find("BB0")) {
        Read(*entry, "weaponId", bat->weaponId);
        Read(*entry, "damage", bat->damage);
        Read(*entry, "icon", bat->weaponImage.name);
    } else {
        Debug::LogWarning("[hero] weapons document has no 'BB0'; the bat keeps its defaults");
    }
    bat->audio = go->AddComponent<AudioSource>();
    bat->audio->clip = AudioClip::Load("rope_shot");
    bat->audio->playOnAwake = false;
    // The blade's reach is in front of the body, so the swing hits whatever the hero faces.
    bat->hitbox = MakeHitbox("BatHitbox", body.transform(), {0.1f, 1.1f, 0.85f}, {1.3f, 1.0f, 1.1f}, bat->damage);
    go->SetActive(false);
    inventory->weapons.emplace_back(bat);
}

void BindHitboxesToFigure(GameObject& body, Transform& figure) {
    struct Binding {
        QRV::Hitbox* hitbox;
        const char* bone;
        // Held by reference, so it must name one of the constants above; a temporary would be gone
        // before the loop reads it.
        const LimbBox& box;
    };
    std::vector<Binding> bindings;
    if (auto* combat = body.GetComponent<QRV::CombatAbility>()) {
        bindings.push_back({combat->leftHandHitBox.get(), "LeftHand", kFist});
        bindings.push_back({combat->rightHandHitBox.get(), "RightHand", kFist});
        bindings.push_back({combat->leftLegHitBox.get(), "LeftFoot", kFoot});
        bindings.push_back({combat->rightLegHitBox.get(), "RightFoot", kFoot});
    }
    // Shares the right foot with the ordinary kick but has its own, larger box.
    if (auto* kick = body.GetComponent<QRV::SuperKickAbility>())
        bindings.push_back({kick->triggerCollider.get(), "RightFoot", kSuperKickFoot});
    for (const Binding& b : bindings) {
        if (!b.hitbox) continue;
        Transform* bone = FindBone(figure, b.bone);
        if (!bone) {
            Debug::LogWarning(std::string("[hero] the figure has no ") + b.bone + "; its hitbox stays in front of the body");
            continue;
        }
        Transform& t = b.hitbox->transform();
        // Passing false drops the world pose, and the local position and rotation are then
        // overwritten. Binding to a second figure therefore gives the same placement as the first,
        // with no offset carried over.
        t.SetParent(bone, false);
        t.SetLocalPosition(b.box.at);
        t.SetLocalRotation(Quaternion());
        if (auto* box = b.hitbox->gameObject().GetComponent<BoxCollider>()) box->SetSize(b.box.size);
    }
}

}  // namespace content::hero
