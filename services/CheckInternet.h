#pragma once
// Put on panels that make no sense offline: enabled while the network is unreachable, the panel puts the time
// scale back to 1 and hides itself. A panel named "FirstAd" also hides while the side-quest manager's fade
// image is up.
#include "engine/core/MonoBehaviour.h"

class CheckInternet : public engine::MonoBehaviour {
public:
    void OnEnable() override;
};
