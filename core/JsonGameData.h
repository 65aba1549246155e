#pragma once
// The tuning record: timings and switches that designers set on the global manager's scene object. As JSON it
// is one object whose keys are the field names; reading starts from a new record, so an absent or ill-typed key
// takes the default below.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

struct JsonGameData {
    int weaponIndex = 0;
    int waitBeforeShowingAdInSeconds = 200;
    float waitBeforeStartingWantedLevel = 2.0f;
    float waitBeforeCoolDown = 2.0f;
    float robotSpeedMultiplier = 1.0f;
    int waitBeforeFirstQuestCall = 10;
    int waitBeforeNextQuest = 15;
    bool loadSecretModeAfterCareerMode = false;
    float timeBeforeUnlockingSecretMode = 720.0f;
    float zombieLevelTime = 300.0f;
    int totalWavesToComplete = 2;
    int completeLevelAfterEnemiesKilled = 5;
    float bossArrivalTime = 30.0f;
    bool canCancelTheCall = false;
    float timeToCallAgainIfCancelled = 20.0f;

    // A new record read from `text`; none (with an error logged) when the text is not a JSON object.
    static std::optional<JsonGameData> FromJson(std::string_view text);
    std::string ToJson() const;
};

// Reads the fields present in `j` over `data`; for nesting this record in others.
void ReadJson(const nlohmann::json& j, JsonGameData& data);
void WriteJson(nlohmann::json& j, const JsonGameData& data);
