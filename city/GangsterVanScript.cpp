/*
 * Subscribes to the destruction event of the `TrafficCarHealth` on its own object, or to nothing
 * when there is none, and passes on only the GANGSTERVAN type, with its own object as the
 * message's second argument.
 */
#include "city/GangsterVanScript.h"

#include "city/TrafficCarHealth.h"
#include "core/QuestConstantsTQ.h"
#include "quests/QuestMessageBus.h"

void GangsterVanScript::Start() {
    if (auto* health = gameObject().GetComponent<TrafficCarHealth>())
        subscription_ = health->trafficCarDestroyedEvent.Subscribe(
            this, [this](TrafficCarType type) { SendMessageIfGangsterCarDestroyed(type); });
}

void GangsterVanScript::SendMessageIfGangsterCarDestroyed(TrafficCarType destroyedCarType) {
    if (destroyedCarType == TrafficCarType::GANGSTERVAN)
        QuestMessageBus::Send(QuestConstantsTQ::GANGSTER_VAN_DESTROYED, &gameObject());
}
