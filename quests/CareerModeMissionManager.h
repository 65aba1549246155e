#pragma once
// The career missions of the open world (static `instance`, set when it wakes). Until they land: the flag of a
// career conversation cut-scene and its skip.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class CareerModeMissionManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<CareerModeMissionManager> instance;

    bool cutsceneCareerMode = false;
    int conversationsSkipped = 0;

    void Awake() override { instance = this; }
    void SkipConversationScene() { ++conversationsSkipped; }
};
