/*
 * Keeps one persistent component that pulls a JSON record from Remote Config. OnEnable settles
 * which copy is the instance, Start sets the defaults and begins the fetch, WaitForFetch polls a
 * flag until the fetch has ended and then activates, and ReadValue stores the text and parses it.
 * The asynchronous callbacks reach the component through a Ref and do nothing once it is gone.
 */
#include "services/DidodideriruDataManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/analytics/FirebaseRemoteConfig.h"

namespace fb = platform::firebase;

namespace {
struct ManagerRun {
    engine::Ref<DidodideriruDataManager> instance;
};
ManagerRun& Run() {
    static engine::PerRun<ManagerRun> run;
    return run.Get();
}
}  // namespace

std::string ServerGameData::ToJson() const {
    return nlohmann::json{{"QuestCallTime", QuestCallTime}, {"CarRewardAdRVint", CarRewardAdRVint}}.dump();
}

// Unknown members are ignored and any JSON number is accepted for the float, so {"QuestCallTime":
// 6} gives 6.0 and leaves the flag at true.
std::optional<ServerGameData> ServerGameData::Parse(const std::string& text) {
    // The false argument turns off exceptions; bad text comes back as a discarded value, tested on
    // the next line.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    ServerGameData data;
    if (const auto it = j.find("QuestCallTime"); it != j.end()) {
        if (!it->is_number()) return std::nullopt;
        data.QuestCallTime = it->get<float>();
    }
    if (const auto it = j.find("CarRewardAdRVint"); it != j.end()) {
        if (!it->is_boolean()) return std::nullopt;
        data.CarRewardAdRVint = it->get<bool>();
    }
    return data;
}

DidodideriruDataManager* DidodideriruDataManager::Instance() { return Run().instance.get(); }

// The first enabled copy wins; a later one destroys its whole game object, not just this
// component.
void DidodideriruDataManager::OnEnable() {
    if (Run().instance && Run().instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Run().instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void DidodideriruDataManager::OnDestroy() {
    // A rejected copy must not clear the slot that belongs to the surviving one.
    if (Run().instance.get() == this) Run().instance = nullptr;
}

void DidodideriruDataManager::Start() {
    // A copy rejected in OnEnable may still get here and must not configure or fetch.
    if (Run().instance.get() != this) return;
    auto& config = fb::FirebaseRemoteConfig::DefaultInstance();
    fb::ConfigSettings settings = config.settings();
    settings.MinimumFetchIntervalInMilliseconds = 0;
    config.SetConfigSettingsAsync(settings);
    engine::Ref<DidodideriruDataManager> self(this);
    config.SetDefaultsAsync({{FireBaseConfigData, ServerGameData_.ToJson()}}, [self] {
        if (DidodideriruDataManager* manager = self.get()) manager->isFirebaseInitialized = true;
    });
    // The success argument is ignored: a failed fetch also ends the wait, and activation then
    // works with what Remote Config already holds.
    config.FetchAsync(0.0, [self](bool) {
        if (DidodideriruDataManager* manager = self.get()) manager->fetchEnded_ = true;
    });
    StartCoroutine(WaitForFetch());
}

engine::Coroutine DidodideriruDataManager::WaitForFetch() {
    while (!fetchEnded_) co_await engine::WaitForEndOfFrame{};
    engine::Ref<DidodideriruDataManager> self(this);
    fb::FirebaseRemoteConfig::DefaultInstance().ActivateAsync([self](bool) {
        if (DidodideriruDataManager* manager = self.get()) manager->ReadValue();
    });
}

// The raw text is saved before it is parsed, so the preference can hold text that ServerGameData_
// did not accept. Empty text is saved too, but leaves the record alone without a warning.
void DidodideriruDataManager::ReadValue() {
    FireBaseDataString = fb::FirebaseRemoteConfig::DefaultInstance().GetValue(FireBaseConfigData).StringValue;
    engine::PlayerPrefs::SetString(FireBaseConfigData, FireBaseDataString);
    engine::PlayerPrefs::Save();
    if (FireBaseDataString.empty()) return;
    if (const auto data = ServerGameData::Parse(FireBaseDataString)) ServerGameData_ = *data;
    else engine::Debug::LogWarning("[services] remote Velkordam does not parse; kept the current record");
}
