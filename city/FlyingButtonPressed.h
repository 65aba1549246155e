#pragma once
// Follows whether the hero stands in a car's door trigger and shows the get-in button only while he does and
// is not flying.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class FlyingButtonPressed : public engine::MonoBehaviour {
public:
    bool inTriggerArea = false;

    void OnEnable() override;
    void OnDisable() override { subscription_.Reset(); }
    void CacheInTriggerStatus(bool inTrigger);

private:
    engine::Subscription subscription_;
};
