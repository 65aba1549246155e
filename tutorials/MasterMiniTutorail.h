#pragma once
// A prompt hook of the scene data: its callback list only logs, and nothing calls the list.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class MasterMiniTutorail : public engine::MonoBehaviour {
public:
    engine::Action<> act;

    void Start() override;
    void StartTutorail();
    static void JoyStickTutorial();
};
