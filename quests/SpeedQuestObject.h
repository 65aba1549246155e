#pragma once
// The running speed side quest (static `instance`, or none). Failing it stops the quest's car, brings the
// side-quest start markers back, hides the time bar and the statistics and sets side quest 0 inactive as
// failed.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class SpeedQuestObject : public engine::MonoBehaviour {
public:
    static inline engine::Ref<SpeedQuestObject> instance;

    engine::Ref<engine::Rigidbody> carBody;
    bool failed = false;

    void OnEnable() override { instance = this; }
    void OnDisable() override {
        if (instance.get() == this) instance = nullptr;
    }
    void FailQuest();
};
