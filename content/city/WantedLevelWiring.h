#pragma once
// Connects the wanted-level manager beside it while enabled: violence reports (police kills also light a star),
// the police cars' and officers' out-of-range reports (the cool-down) and the player getting into a police car.
// Disabled, it leaves the manager deaf again.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class WantedLevelManager;

namespace content::city {

class WantedLevelWiring : public engine::MonoBehaviour {
public:
    engine::Ref<WantedLevelManager> manager;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription violence_, carOutOfRange_, copOutOfRange_, inVehicle_;
};

}  // namespace content::city
