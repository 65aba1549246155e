#pragma once
// The side-quest manager of the open-world scene. Until the side quests land it holds what the scene relays
// and the offline panels read: the static `Instance` (set when it wakes), the player navigation arrow, the
// navigation indicators and the fade image.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class QuestsManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<QuestsManager> Instance;

    // Carries a `NewArrow`.
    engine::Ref<engine::GameObject> playerNavigationArrow;
    std::vector<engine::Ref<engine::GameObject>> navigationIndicators;
    engine::Ref<engine::GameObject> fadeInFadeOutImage;

    void Awake() override { Instance = this; }
};
