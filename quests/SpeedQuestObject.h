#pragma once
// The speed zone of the speed side quest (static `instance` while the zone is shown, that is while its quest
// runs). Enabled it draws a whole number of seconds from 3 to `MaxCheckTime` - 1; every physics step the
// player's car stays in it at `TargetSpeed` or faster the time runs down, and slower it starts over. At 0 the
// quest completes; `FailQuest` (the car left) ends it as failed.
// Choice: `instance` follows the zone's activity rather than its first wake, so leaving a car fails the speed
// quest only while it runs.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class SpeedQuestObject : public engine::MonoBehaviour {
public:
    static inline engine::Ref<SpeedQuestObject> instance;
    static constexpr int kSpeedQuest = 0;
    static constexpr int kMinSeconds = 3;

    float TargetSpeed = 100.0f;
    int MaxCheckTime = 10;
    engine::Ref<engine::Rigidbody> Body;
    float TimeLeft = 0.0f;
    bool speedQuestEnabled = false;
    int TotalTime = 0;
    bool failed = false;
    bool completed = false;

    void OnEnable() override;
    void OnDisable() override {
        if (instance.get() == this) instance = nullptr;
    }
    void OnTriggerStay(engine::Collider& other) override;
    void FailQuest();

private:
    void End(bool completedQuest);
};
