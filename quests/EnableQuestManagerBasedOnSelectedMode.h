#pragma once
// When it wakes: in career mode the open-world quest objects off and the career ones on, otherwise the
// reverse. Missing entries are skipped.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class EnableQuestManagerBasedOnSelectedMode : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> questManagerOpenWorld;
    std::vector<engine::Ref<engine::GameObject>> questManagerCareerMode;

    void Awake() override;
};
