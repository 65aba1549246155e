/*
 * Makes a strike box as a child object, with a trigger collider and a hitbox component that holds
 * that collider and its damage.
 */
#include "content/hero/HitboxBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "hero/Hitbox.h"

namespace content::hero {

using namespace engine;

QRV::Hitbox* MakeHitbox(const char* name, Transform& parent, const Vector3& at, const Vector3& size, float damage) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    // Starts closed, so touching it does nothing until something enables the collider.
    box->SetEnabled(false);
    auto* hitbox = go->AddComponent<QRV::Hitbox>();
    hitbox->collider = box;
    hitbox->damage = damage;
    return hitbox;
}

}  // namespace content::hero
