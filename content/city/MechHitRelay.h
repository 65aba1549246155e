#pragma once
// On a mech: passes the hero's blows, shots and powers on to the mech's own ApplyDamage, the one road by
// which a mech dies.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "hero/IHitable.h"

class MechEnemyAi;

namespace content::city {

class MechHitRelay : public engine::MonoBehaviour, public QRV::IHitable {
public:
    engine::Ref<MechEnemyAi> mech;
    void Awake() override;
    void ApplyDamage(float amount, bool fire, const engine::Vector3& meleeHitPoint) override;
};

}  // namespace content::city
