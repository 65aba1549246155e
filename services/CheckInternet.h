#pragma once
// Put on panels that make no sense offline: enabled while the network is unreachable, the panel puts the time
// scale back to 1 and hides itself. A panel named "FirstAd" also hides while the side quests' fade image is
// up (answered by `sideQuestFadeActive` once the side quests provide it; false until then).
#include <functional>

#include "engine/core/MonoBehaviour.h"

class CheckInternet : public engine::MonoBehaviour {
public:
    static inline std::function<bool()> sideQuestFadeActive;

    void OnEnable() override;
};
