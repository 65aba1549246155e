/*
 * Converts the tuning record to and from JSON by expanding one macro list into reads and again
 * into writes. The JSON keys are the member names turned into strings, so renaming a member also
 * changes its key. A member missing from the list is neither read nor written.
 */
#include "core/JsonGameData.h"

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRecord.h"

// One list of the fields for both directions, so a new field cannot be read but not written.
#define JSON_GAME_DATA_FIELDS(X)          \
    X(weaponIndex)                        \
    X(waitBeforeShowingAdInSeconds)       \
    X(waitBeforeStartingWantedLevel)      \
    X(waitBeforeCoolDown)                 \
    X(robotSpeedMultiplier)               \
    X(waitBeforeFirstQuestCall)           \
    X(waitBeforeNextQuest)                \
    X(loadSecretModeAfterCareerMode)      \
    X(timeBeforeUnlockingSecretMode)      \
    X(zombieLevelTime)                    \
    X(totalWavesToComplete)               \
    X(completeLevelAfterEnemiesKilled)    \
    X(bossArrivalTime)                    \
    X(canCancelTheCall)                   \
    X(timeToCallAgainIfCancelled)

void ReadJson(const nlohmann::json& j, JsonGameData& data) {
#define READ_FIELD(name) engine::json::ReadField(j, #name, data.name);
    JSON_GAME_DATA_FIELDS(READ_FIELD)
#undef READ_FIELD
}

void WriteJson(nlohmann::json& j, const JsonGameData& data) {
    // Replaces whatever `j` held, so no earlier keys survive.
    j = nlohmann::json::object();
#define WRITE_FIELD(name) j[#name] = data.name;
    JSON_GAME_DATA_FIELDS(WRITE_FIELD)
#undef WRITE_FIELD
}

std::optional<JsonGameData> JsonGameData::FromJson(std::string_view text) {
    // Parsing fills a local record, so a failure returns nothing instead of a half-read one.
    JsonGameData fresh;
    if (!engine::json::ParseRecord(text, fresh, "JsonGameData")) return std::nullopt;
    return fresh;
}

std::string JsonGameData::ToJson() const {
    nlohmann::json j;
    WriteJson(j, *this);
    return j.dump();
}
