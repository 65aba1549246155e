#pragma once
// Hides every quest giver from a quest's start to its completion or abort; in a career quest the current
// mission giver shows again. In career mode it switches itself off when it wakes.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class QuestScript;

class EnableDisableQuestGiversIfQuestActive : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> allQuestGivers;
    bool isCareerMode = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void DisableGivers(bool careerQuest);
    void EnableGivers();

private:
    std::vector<engine::Subscription> subscriptions_;
};
