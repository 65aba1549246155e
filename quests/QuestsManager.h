#pragma once
// The side-quest manager of the open-world scene. Until the side quests land it holds what the scene relays,
// the offline panels and getting out of a car read and call: the static `Instance` (set when it wakes), the
// player camera object, the time bar and statistics objects, the most-wanted switch, the ordered side quests,
// the player navigation arrow, the navigation indicators and the fade image; statics `IsQuestActive` and
// `CurrentQuest`.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/storage/PlayerPrefs.h"
#include "quests/Quests.h"

class QuestsManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<QuestsManager> Instance;
    static inline bool IsQuestActive = false;
    static inline int CurrentQuest = 0;

    engine::Ref<engine::GameObject> PlayerCamera_;
    engine::Ref<engine::GameObject> TimeBar;
    engine::Ref<engine::GameObject> StatsObject;
    bool IsMostWantedQuestOn = false;
    int MostWantedLevel = 0;
    std::vector<engine::Ref<Quests>> Quests_;
    // Carries a `NewArrow`.
    engine::Ref<engine::GameObject> playerNavigationArrow;
    std::vector<engine::Ref<engine::GameObject>> navigationIndicators;
    engine::Ref<engine::GameObject> fadeInFadeOutImage;
    // What the ad announcements and panels cover: the side quests' objective panels, caller subtitles and the
    // caller and player voice sources.
    std::vector<engine::Ref<engine::GameObject>> objectivePanels;
    std::vector<engine::Ref<engine::GameObject>> callerSubtitles;
    std::vector<engine::Ref<engine::AudioSource>> callerVoiceSources;
    std::vector<engine::Ref<engine::AudioSource>> playerVoiceSources;

    void Awake() override { Instance = this; }

    // Makes that side quest the current one; with `status` it also starts it.
    void EnableQuest(int questIndex, bool status) {
        CurrentQuest = questIndex;
        if (!status) return;
        if (Quests* quest = CurrentQuestObject()) quest->SetActive(true, AnalyticEventType::Started);
    }
    // Until the side quests land: the most-wanted quest ends and is not offered again this visit.
    void CompleteMostWantedQuest() {
        engine::PlayerPrefs::SetInt("CopQuestCompleted", 1);
        IsMostWantedQuestOn = false;
    }
    Quests* CurrentQuestObject() const {
        if (CurrentQuest < 0 || CurrentQuest >= static_cast<int>(Quests_.size())) return nullptr;
        return Quests_[static_cast<std::size_t>(CurrentQuest)].get();
    }
};
