#pragma once
// Near the home point: the first time the hero on foot walks in while his camera is live and before the intro
// quest is done, the HUD's attack button pulses to 1.35 and back, 12 half-beats of 0.35 s, then sits at scale 1.
// The hero is known by his object's name, `heroName`; the city sets it to its own hero's name.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class AttackHintTrigger : public engine::MonoBehaviour {
public:
    static constexpr const char* kHeroName = "TPS Character (2)";
    static constexpr const char* kIntroQuestPref = "IntroQuestCompleted";
    static constexpr float kPulseScale = 1.35f;
    static constexpr float kPulseSeconds = 0.35f;
    static constexpr int kPulseLoops = 12;

    engine::Ref<engine::GameObject> tpsCameraController;
    engine::Ref<engine::GameObject> attackBtn;
    std::string heroName = kHeroName;
    bool isComplete = false;

    void OnTriggerEnter(engine::Collider& other) override;
};
