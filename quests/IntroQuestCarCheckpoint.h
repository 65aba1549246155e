#pragma once
// The intro quest's trigger at the starting car: the player reaching it on foot is shown the door button and
// pointed on to the destination; the trigger then hides itself, and the shown objective panel replays its
// entry tween.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class IntroQuestCarCheckpoint : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> carDoorOpen;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

private:
    bool reached_ = false;
};
