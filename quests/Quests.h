#pragma once
// One side quest. Until the side quests land it keeps the quest-running flag and its object's activity;
// the analytics events and the result panels come with them.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "quests/AnalyticEventType.h"

class Quests : public engine::MonoBehaviour {
public:
    void SetActive(bool active, AnalyticEventType kind);
};
