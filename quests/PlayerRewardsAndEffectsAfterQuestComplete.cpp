/*
 * Runs a timed coroutine for each completed quest, from the effect and sound through the banner to
 * the payout and the closing event. The quest managers' completion events lead to one of the two
 * RewardsAndEffects overloads, which read the points and start RewardSequence. Open-world
 * completions bring their own wait times, while career ones use the fixed constants. OnDisable
 * drops both subscriptions, so no further completion starts a sequence from here.
 */
#include "quests/PlayerRewardsAndEffectsAfterQuestComplete.h"

#include "core/HelperFunctionsTQ.h"
#include "core/LocalGameManager.h"
#include "core/ObjectiveManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "hero/PlayerManager.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestScript.h"
#include "services/Zorvanta.h"

void PlayerRewardsAndEffectsAfterQuestComplete::OnEnable() {
    isCareerMode = HelperFunctionsTQ::isCareerMode();
    // The open-world event is heard only outside career mode; the career event is heard in both
    // modes.
    if (!isCareerMode)
        openWorld_ = QuestManagerScript::QuestCompleteWithSettings.Subscribe(
            this, [this](QuestScript* quest, const QuestSettings& settings) { RewardsAndEffects(quest, settings); });
    career_ = QuestManagerScriptCareerMode::QuestCompleteEvent.Subscribe(
        this, [this](QuestScript* quest) { RewardsAndEffects(quest); });
}

void PlayerRewardsAndEffectsAfterQuestComplete::OnDisable() {
    openWorld_.Reset();
    career_.Reset();
}

void PlayerRewardsAndEffectsAfterQuestComplete::RewardsAndEffects(QuestScript* quest, const QuestSettings& settings) {
    // The points are read now, so the sequence never touches the quest during its waits. A null
    // quest pays 0.
    StartCoroutine(RewardSequence(quest ? quest->questPoints : 0, true, settings));
}

void PlayerRewardsAndEffectsAfterQuestComplete::RewardsAndEffects(QuestScript* quest) {
    StartCoroutine(RewardSequence(quest ? quest->questPoints : 0, false, {}));
}

// `settings` is taken by value because the coroutine outlives the reference passed in by the event
// handler.
engine::Coroutine PlayerRewardsAndEffectsAfterQuestComplete::RewardSequence(int points, bool withSettings,
                                                                          QuestSettings settings) {
    PlayerManager* players = PlayerManager::instance.get();
    // Held as a reference object rather than a raw pointer, as it is tested again after the waits,
    // when the player may be gone.
    engine::Ref<engine::Transform> player = players ? players->currentPlayer.get() : nullptr;
    engine::Vector3 payAt = player ? player->position() : engine::Vector3::zero;
    if (player && playerEffect) {
        engine::Quaternion rotation = engine::Quaternion::identity;
        if (engine::GameObject* effect = engine::Instantiate(playerEffect, payAt, rotation, player.get())) {
            // Sets the world position once the copy exists, so the effect sits exactly on the
            // player.
            effect->transform().SetPosition(payAt);
            engine::Destroy(effect, effectSeconds);
        }
    }
    SoundManager* sound = SoundManager::Instance();
    if (sound && sound->questCompleteSource) sound->questCompleteSource->Play();

    const auto banner = [] {
        if (ObjectiveManager* objective = ObjectiveManager::instance.get())
            objective->StartText(kBannerText, kBannerStatement);
    };
    if (withSettings) {
        co_await engine::WaitForSeconds(settings.waitbeforeCompletingQuest);
        // The sound manager is fetched again after each wait, since the one found earlier may no
        // longer exist.
        if (SoundManager* s = SoundManager::Instance()) s->PlayNarrator(questCompleteAudioClip);
        banner();
        co_await engine::WaitForSeconds(settings.waitBeforeDespawningCurrentQuest);
        if (SoundManager* s = SoundManager::Instance()) s->PlayQuestCompleteMusic();
    } else {
        // The career payout comes 7.5 seconds into the waits: 4 before the banner and 3.5 after
        // it.
        co_await engine::WaitForSeconds(kCareerBannerWait);
        banner();
        co_await engine::WaitForSeconds(kCareerPayWait);
    }

    // The player may have moved during the waits; without one, the position taken at the start
    // stands.
    if (player) payAt = player->position();
    if (LocalGameManager* local = LocalGameManager::instance.get())
        local->AddPoints(points, payAt);
    else
        engine::Debug::LogWarning("[quest] no LocalGameManager: the reward of " + std::to_string(points) +
                                  " coins is not paid");
    if (Zorvanta* ads = Zorvanta::Instance()) ads->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");

    if (!questCompletePopupClosedEvent.HasSubscribers()) co_return;
    QuestManagerScript* manager = QuestManagerScript::instance.get();
    // Once all open-world quests are complete, the closing event is not raised. Without an
    // open-world manager this check is passed over and the event goes out.
    if (manager && manager->AreAllQuestsComplete()) co_return;
    questCompletePopupClosedEvent.Raise();
}
