#pragma once
// The hero's arrival at the headquarters: off the bike or out of the car first (a heading and the usual
// prompt), then the scene's arrival cut-scene, with the hero hidden until `EnableRobot` brings him back.
//
// Choice recorded here: the get-off handler goes on its button once however often the hero arrives; a later
// arrival only re-arms it, so one press runs the cut-scene once.
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class HeadQuartersLocationTriggered : public engine::MonoBehaviour {
public:
    static constexpr float kHideHeroDelay = 1.0f;
    static constexpr float kShowHeroDelay = 1.5f;

    engine::Action<> eventOnTrigger;
    // How often the cut-scene step has run (tests read it).
    int cutscenesStarted = 0;

    void LocationTriggered();
    void EnableRobot();

private:
    void StartCutscene();
    engine::Coroutine WaitUntilOutOfCar();
    bool carArmed_ = false, bikeArmed_ = false;
    bool carBound_ = false, bikeBound_ = false;
};
