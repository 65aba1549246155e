/*
 * Subscribes to the death event of the component that matches the spawner type, and drops the
 * enemy listener again when this object is destroyed.
 */
#include "core/SpawnPickupsOnDeath.h"

#include "city/HumanoidAi.h"
#include "city/TrafficCarHealth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SpawnPickupsOnDeath::Awake() {
    switch (spawnerType) {
        case SpawnerType::GANGSTER:
            if (auto* ai = GetComponent<HumanoidAi>()) {
                // The lambda holds a bare this, so the id is kept to let OnDestroy remove the
                // listener before the pointer goes stale.
                enemyListener_ = ai->OnDead.AddListener([this] { SpawnPickups(); });
                hooked_ = true;
            } else {
                engine::Debug::LogWarning("[gameplay] SpawnPickupsOnDeath '" + gameObject().name() + "': no HumanoidAi");
            }
            break;
        case SpawnerType::TRAFFIC_CAR:
            if (auto* car = GetComponent<TrafficCarHealth>()) {
                // The car event passes its type, which selects the other SpawnPickups overload;
                // enemyListener_ stays 0 on this path.
                carDeath_ = car->trafficCarDestroyedEvent.Subscribe(engine::Ref<engine::Object>(this),
                                                                    [this](TrafficCarType t) { SpawnPickups(t); });
                hooked_ = true;
            } else {
                engine::Debug::LogWarning("[gameplay] SpawnPickupsOnDeath '" + gameObject().name() +
                                          "': no TrafficCarHealth");
            }
            break;
        case SpawnerType::NONE:
            break;
    }
}

void SpawnPickupsOnDeath::OnDestroy() {
    // Zero stands for no enemy listener.
    if (enemyListener_ == 0) return;
    if (auto* ai = GetComponent<HumanoidAi>()) ai->OnDead.RemoveListener(enemyListener_);
    enemyListener_ = 0;
}
