#pragma once
// The waypoint pedestrian's damage receiver: the first blow runs its death once and reports the kill as
// civilian violence, as the traffic's pedestrians do; later blows do nothing.
#include "engine/core/MonoBehaviour.h"
#include "hero/IHitable.h"

namespace content::city {

class WaypointPedestrianHit : public engine::MonoBehaviour, public QRV::IHitable {
public:
    bool killed = false;
    void ApplyDamage(float amount, bool fire, const engine::Vector3& meleeHitPoint) override;
};

}  // namespace content::city
