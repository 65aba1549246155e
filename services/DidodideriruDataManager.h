#pragma once
// A second reader of the Firebase remote configuration: it sets "Velkordam" (its record as JSON) as a default,
// fetches with no cache, activates, and keeps the value in the preference "Velkordam" and in `ServerGameData_`.
// Nothing in the game reads the record; the values the game uses come from the second analytics service.
//
// Choices recorded here: the value is read once the activation has ended, so the fetched text is the one kept
// rather than the previous one; a text that does not parse (or whose members have the wrong type) keeps the
// current record with a log line.
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

struct ServerGameData {
    float QuestCallTime = 4.5f;
    bool CarRewardAdRVint = true;

    std::string ToJson() const;
    // The record in `text`; members missing from it keep the defaults. None when it does not parse or a
    // member has the wrong type.
    static std::optional<ServerGameData> Parse(const std::string& text);
};

class DidodideriruDataManager : public engine::MonoBehaviour {
public:
    static constexpr const char* FireBaseConfigData = "Velkordam";

    std::string FireBaseDataString;
    bool isFirebaseInitialized = false;
    ServerGameData ServerGameData_;

    static DidodideriruDataManager* Instance();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Coroutine WaitForFetch();
    void ReadValue();
    bool fetchEnded_ = false;
};
