#pragma once
// A side quest's start marker. A player driving a car into it starts quest `QuestIndex`: the car is stopped
// and turned to the marker, and every marker hides. Static `checkpointQuestActivated`: the checkpoint side
// quest is running (set by anything entering a marker tagged "CheckpointQuest").
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class QuestObjects;

class QuestObject : public engine::MonoBehaviour {
public:
    static inline bool checkpointQuestActivated = false;
    static constexpr const char* kCheckpointQuestTag = "CheckpointQuest";

    engine::Ref<QuestObjects> Root_;
    engine::Ref<engine::Rigidbody> Body;
    int QuestIndex = 0;

    void OnTriggerEnter(engine::Collider& other) override;
};
