#pragma once
// The persistent secret-mode timer. Until the side game lands, only what the city scene's level flow uses: the
// static `instance`, the loading screen, whether the secret mode is available, and `QuestComplete`, which here
// only clears the quest-in-progress flag and, when the countdown would start, arms it and raises
// `DisablePlayButtonsEvent` (the countdown itself and the zombie-scene load come with the side game).
#include "core/GlobalGameManager.h"
#include "core/TQConstants.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/storage/PlayerPrefs.h"

class TimeManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TimeManager> instance;
    static inline engine::Event<> DisablePlayButtonsEvent;

    engine::Ref<engine::GameObject> loading;
    bool isSecretModeAvailable = false;
    bool isTimeUp = false;
    bool questInProgress = false;
    bool countingToLoad = false;
    float timerToStartModeAfterQuestComplete = 10.0f;
    float countdown = 0.0f;

    void Awake() override {
        if (!instance) instance = this;
    }

    void QuestComplete() {
        questInProgress = false;
        const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
        const bool afterCareer = global && global->m_JsonData.loadSecretModeAfterCareerMode;
        if (!isSecretModeAvailable || engine::PlayerPrefs::GetInt(TQConstants::zombieModePlayed, 0) != 0 ||
            !isTimeUp || afterCareer)
            return;
        isTimeUp = false;
        countdown = timerToStartModeAfterQuestComplete;
        if (DisablePlayButtonsEvent.HasSubscribers()) DisablePlayButtonsEvent.Raise();
        countingToLoad = true;
    }
};
