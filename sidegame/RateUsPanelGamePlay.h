#pragma once
// The side game's rate-us prompt: opening it marks it as offered ("rate_us"), whatever the player answers.
#include "engine/core/MonoBehaviour.h"

class RateUsPanelGamePlay : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void RateUs();
    void Later();
};
