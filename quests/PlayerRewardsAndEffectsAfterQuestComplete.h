#pragma once
// The reward sequence after a completed quest: the completion effect on whatever the player controls, the
// "MISSION COMPLETED" banner, the completion sounds, the quest's coins, an interstitial request and, at the end,
// `questCompletePopupClosedEvent` for the open-world manager. Each completion runs its own sequence.
//
// Choices recorded here:
// - The coins are paid at the world position of the player transform, read again at pay time while it exists,
//   else the one taken when the sequence started; they are paid either way.
// - The effect copy removes itself after `effectSeconds`, so a long session does not pile them up.
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "quests/QuestSettings.h"

namespace engine {
class AudioClip;
}
class QuestScript;

class PlayerRewardsAndEffectsAfterQuestComplete : public engine::MonoBehaviour {
public:
    static inline engine::Event<> questCompletePopupClosedEvent;

    static constexpr const char* kBannerText = "MISSION COMPLETED";
    static constexpr const char* kBannerStatement = "CONGRATULATIONS!";
    static constexpr float kCareerBannerWait = 4.0f;
    static constexpr float kCareerPayWait = 3.5f;

    engine::Prefab playerEffect;
    std::shared_ptr<const engine::AudioClip> questCompleteAudioClip;
    bool isCareerMode = false;
    float effectSeconds = 4.0f;

    void OnEnable() override;
    void OnDisable() override;

    void RewardsAndEffects(QuestScript* quest, const QuestSettings& settings);
    void RewardsAndEffects(QuestScript* quest);

private:
    engine::Coroutine RewardSequence(int points, bool withSettings, QuestSettings settings);
    engine::Subscription openWorld_, career_;
};
