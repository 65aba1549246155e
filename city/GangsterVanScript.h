#pragma once
// On a gangster van beside its health: tells the quest package when the van is destroyed. It listens to the
// car's per-car destruction event, which the health component leaves unraised (see TrafficCarHealth.h).
#include "city/TrafficCarType.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class GangsterVanScript : public engine::MonoBehaviour {
public:
    void Start() override;
    void SendMessageIfGangsterCarDestroyed(TrafficCarType destroyedCarType);

private:
    engine::Subscription subscription_;
};
