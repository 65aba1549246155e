#pragma once
// Removes a police car left far behind: every 2 s while enabled, a car farther than `despawnDistance` from the
// current player is destroyed. The wanted-level manager is not told (its entry goes empty, its count stays).
#include "engine/core/MonoBehaviour.h"

class DespawnCopVehicleIfOutOfRange : public engine::MonoBehaviour {
public:
    static constexpr float kCheckPeriod = 2.0f;
    float despawnDistance = 200.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Check();
};
