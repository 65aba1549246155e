#pragma once
// Holds the zombie waves while the tutorial runs: the zombies freeze and the boss countdown stops, and both
// go on when the tutorial completes.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ZombiesModeHandler;

class TutorialStartEvents : public engine::MonoBehaviour {
public:
    engine::Ref<ZombiesModeHandler> zombieModeHandler;

    void Start() override;
    void TutorialStarted();
    void TutorialComplete();
};
