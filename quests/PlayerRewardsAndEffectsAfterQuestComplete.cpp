#include "quests/PlayerRewardsAndEffectsAfterQuestComplete.h"

#include "quests/QuestManagerScript.h"

void PlayerRewardsAndEffectsAfterQuestComplete::OnEnable() {
    subscription_ = QuestManagerScript::QuestCompleteWithSettings.Subscribe(
        this, [this](QuestScript*, const QuestSettings& settings) { StartCoroutine(RewardSequence(settings)); });
}

void PlayerRewardsAndEffectsAfterQuestComplete::OnDisable() { subscription_.Reset(); }

engine::Coroutine PlayerRewardsAndEffectsAfterQuestComplete::RewardSequence(QuestSettings settings) {
    co_await engine::WaitForSeconds(settings.waitbeforeCompletingQuest + settings.waitBeforeDespawningCurrentQuest);
    QuestManagerScript* manager = QuestManagerScript::instance.get();
    if (manager && manager->AreAllQuestsComplete()) co_return;
    if (questCompletePopupClosedEvent.HasSubscribers()) questCompletePopupClosedEvent.Raise();
}
