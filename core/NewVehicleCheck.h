#pragma once
// The HUD's new-vehicle badge stays hidden until the intro quest is done.
#include "engine/core/MonoBehaviour.h"

class NewVehicleCheck : public engine::MonoBehaviour {
public:
    static constexpr const char* kIntroQuestPref = "IntroQuestCompleted";

    void OnEnable() override;
};
