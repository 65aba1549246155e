#pragma once
// One side quest: its name in analytics, the object holding its zone, checkpoints or targets, and the
// instruction shown when it starts. `SetActive` reports the change and shows or hides that object.
// Choice: the record sits as a component on the quest's own object; with `QuestObject_` unset that object is
// the one shown and hidden.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/AnalyticEventType.h"

class Quests : public engine::MonoBehaviour {
public:
    std::string AnalyticLog = "SpeedQ";
    engine::Ref<engine::GameObject> QuestObject_;
    std::string QuestInstruction;

    void SetActive(bool active, AnalyticEventType type);
    engine::GameObject* questObject() { return QuestObject_ ? QuestObject_.get() : &gameObject(); }
};
