#pragma once
// A rocket from the pool. Its first contact with a solid (non-trigger) collider explodes it: everything
// within `radius` that can be hit takes `damage` as fire damage (the hero too, when he stands that close), the
// pooled `impact` effect shows where it burst (when the pool hands one out) and the rocket goes back to the
// pool. A rocket taken again from the pool may explode again.
//
// Choice: a contact with a collider tagged "Player" is passed over without using up the first contact, so a
// rocket that brushes the hero as it leaves still explodes where it lands.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace QRV {

class RpgProjectile : public engine::MonoBehaviour {
public:
    float radius = 5.0f;
    float damage = 100.0f;
    bool hasCollided = false;
    std::string impact = "explosion";
    bool hasImpact = true;

    void OnEnable() override { hasCollided = false; }
    void OnTriggerEnter(engine::Collider& other) override;
    void Explode(const std::string& otherName);
};

}  // namespace QRV
