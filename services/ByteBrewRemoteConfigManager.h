#pragma once
// Game-side reader of the second analytics service's remote values: 2 s after it starts it initialises the
// service, 6 s later it listens for remote-value updates and takes "QuestCallTime" and "CarRewardAdRVint".
// Until the first update the values are 0 and false.
//
// Choices recorded here: when the service already loaded its values before the listener was registered (the
// layer's wrapper fetches as soon as the menu is allowed), they are applied at once, so a quick start-up does
// not leave the values at 0 for the session. A "QuestCallTime" that is not a number, or a "CarRewardAdRVint"
// that is not a boolean, keeps the current value with a log line.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

class ByteBrewRemoteConfigManager : public engine::MonoBehaviour {
public:
    struct ConfigData {
        int GPInterDelay = 60;
    };
    static constexpr float kInitDelaySeconds = 2.0f;
    static constexpr float kListenDelaySeconds = 6.0f;

    ConfigData configData;

    static ByteBrewRemoteConfigManager* Instance();
    // The delay of the side quests' first call; 0 until the remote values are applied.
    static float questCallTime();
    // Whether a car may be offered for a rewarded ad; false until the remote values are applied.
    static bool CarRewardAdRVint();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Takes the remote values now (the update listener's work).
    void ApplyRemoteValues();

private:
    engine::Coroutine Sequence();
    int listener_ = 0;
};
