#pragma once
// The drug-deal props of a level mission: `Init` puts a copy of each template at the place of the same index,
// `Reset` removes the copies. Choice: template and place lists of unequal length pair only the entries both
// have (with a log line).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DrugDealManager : public engine::MonoBehaviour {
public:
    std::vector<engine::Prefab> gm;
    std::vector<engine::Ref<engine::Transform>> lm;
    std::vector<engine::Ref<engine::GameObject>> temp;
    std::vector<engine::Ref<engine::GameObject>> list;

    void Init();
    void Reset();
};
