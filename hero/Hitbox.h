#pragma once
// A trigger volume on a limb, a blade or the kick: open only while an animation strikes, it hits each IHitable
// it touches once per opening (never its owner's own). A kick hitbox spares traffic cars their damage and
// throws what it hits.
//
// Choice: the targets already hit are kept by address only for comparison; the list is emptied at every open
// and close, so no address outlives the strike it belongs to.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace QRV {

class IHitable;
class TaviroController;

class Hitbox : public engine::MonoBehaviour {
public:
    IHitable* ownHitable = nullptr;
    std::vector<const IHitable*> ihitables;
    engine::Ref<engine::Collider> collider;
    float damage = 10.0f;
    bool isFire = false;
    bool isSuperKick = false;
    float force = 2.0f;
    engine::Ref<TaviroController> heroc;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void EnableHitbox(bool val);
    void DisableHitbox();
    bool isOpen() const;

private:
    void Throw(engine::GameObject& target, engine::Collider& other);
};

}  // namespace QRV
