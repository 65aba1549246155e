#pragma once
// The reward sequence after an open-world quest. Until its effects, coins and popup land it only keeps the
// timing the call cycle depends on: `waitbeforeCompletingQuest` plus `waitBeforeDespawningCurrentQuest` seconds
// (scaled) after the manager's completion it raises `questCompletePopupClosedEvent`, unless all quests are
// complete.
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "quests/QuestSettings.h"

class PlayerRewardsAndEffectsAfterQuestComplete : public engine::MonoBehaviour {
public:
    static inline engine::Event<> questCompletePopupClosedEvent;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine RewardSequence(QuestSettings settings);
    engine::Subscription subscription_;
};
