/*
 * Reads two game settings from ByteBrew's remote values and serves them through static getters.
 * Start runs Sequence, which initialises the service, waits, registers the update listener and
 * applies values that are already loaded. Each later update goes through ApplyRemoteValues, which
 * parses the text and replaces a setting only when the parse succeeds.
 */
#include "services/ByteBrewRemoteConfigManager.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "platform/analytics/ByteBrew.h"

namespace bb = platform::bytebrew;

namespace {
// The settings sit beside the instance, not inside it, so the static getters work with no manager
// present and the values outlast its destruction.
struct ManagerRun {
    engine::Ref<ByteBrewRemoteConfigManager> instance;
    float questCallTime = 0.0f;
    bool carRewardAdRVint = false;
};
ManagerRun& Run() {
    static engine::PerRun<ManagerRun> run;
    return run.Get();
}

std::optional<float> ParseFloat(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    float value = 0.0f;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole trimmed text must be a number: " 7.5 " gives 7.5, while "5s" stops at the "s" and
    // is refused. Empty text, "1e50" (too large for a float), "inf" and "nan" are refused too.
    if (ec != std::errc() || ptr != last || first == last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string text) {
    // Case is ignored, but spaces are not trimmed and "1" is not accepted. The unsigned char cast
    // is needed because tolower is undefined for negative values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}
}  // namespace

ByteBrewRemoteConfigManager* ByteBrewRemoteConfigManager::Instance() { return Run().instance.get(); }
float ByteBrewRemoteConfigManager::questCallTime() { return Run().questCallTime; }
bool ByteBrewRemoteConfigManager::CarRewardAdRVint() { return Run().carRewardAdRVint; }

void ByteBrewRemoteConfigManager::Awake() {
    if (Run().instance && Run().instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Run().instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void ByteBrewRemoteConfigManager::OnDestroy() {
    if (listener_) bb::ByteBrew::RemoveRemoteConfigsListener(listener_);
    listener_ = 0;
    if (Run().instance.get() == this) Run().instance = nullptr;
}

void ByteBrewRemoteConfigManager::Start() {
    // A duplicate turned away in Awake must not run a second sequence and register its own
    // listener.
    if (Run().instance.get() != this) return;
    StartCoroutine(Sequence());
}

engine::Coroutine ByteBrewRemoteConfigManager::Sequence() {
    co_await engine::WaitForSeconds(kInitDelaySeconds);
    bb::ByteBrew::InitializeByteBrew();
    co_await engine::WaitForSeconds(kListenDelaySeconds);
    // The Ref lets an update that arrives after the manager is gone do nothing.
    engine::Ref<ByteBrewRemoteConfigManager> self(this);
    listener_ = bb::ByteBrew::RemoteConfigsUpdated([self] {
        if (ByteBrewRemoteConfigManager* manager = self.get()) manager->ApplyRemoteValues();
    });
    if (bb::ByteBrew::HasRemoteConfigs()) ApplyRemoteValues();
}

void ByteBrewRemoteConfigManager::ApplyRemoteValues() {
    ManagerRun& run = Run();
    const std::string questText = bb::ByteBrew::GetRemoteConfigForKey("QuestCallTime", "5");
    // The two settings are judged separately, so a bad text for one does not hold back the other.
    // The fallbacks "5" and "true" differ from the starting 0 and false.
    if (const auto quest = ParseFloat(questText)) run.questCallTime = *quest;
    else engine::Debug::LogWarning("[services] remote QuestCallTime \"" + questText + "\" is not a number; kept " +
                                   std::to_string(run.questCallTime));
    const std::string carText = bb::ByteBrew::GetRemoteConfigForKey("CarRewardAdRVint", "true");
    if (const auto car = ParseBool(carText)) run.carRewardAdRVint = *car;
    else engine::Debug::LogWarning("[services] remote CarRewardAdRVint \"" + carText + "\" is not a boolean; kept " +
                                   (run.carRewardAdRVint ? "true" : "false"));
    engine::Debug::Log("ByteBrew Configurations Updated: {\"GPInterDelay\":" + std::to_string(configData.GPInterDelay) +
                       "}");
}
