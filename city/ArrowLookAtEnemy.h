#pragma once
// A 3D arrow that points, every physics step, at the nearest still-living enemy of the running level mission.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class HumanoidAi;

class ArrowLookAtEnemy : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> enemyTargets;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // Appends each existing object not yet listed; nothing is removed.
    void SetTargets(const std::vector<engine::Ref<engine::GameObject>>& cachedEnemiesList);
    void RemoveFromTargets(HumanoidAi& ai);
    // The nearest listed enemy that still exists; ties go to the earlier entry.
    engine::Transform* GetNearestEnemy() const;

private:
    engine::Subscription deadSub_;
};
