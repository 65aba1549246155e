// The layer's ad event buffer, the sampling roll and the accumulated ad revenue with its threshold events.
#include <random>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "platform/analytics/ByteBrew.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "services/ByteBrewHelper.h"
#include "services/FirebaseManager.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"

// The oldest entry goes before the new one is added, so the buffer stays within
// kMaxBufferedAdEvents and the most recent events survive.
void Zorvanta::setBufferDataObjs(AdData data) {
    if (adDataList.size() >= kMaxBufferedAdEvents) {
        adDataList.pop_front();
        log("Ad event buffer full; dropped the oldest entry.");
    }
    adDataList.push_back(std::move(data));
    log("Object Added to Buffer");
}

// AppsFlyer must be enabled and must have set isAppsFlyerInitialized, which happens in its
// conversion data callback. ByteBrew counts only when it is enabled.
bool Zorvanta::ServicesReady() const {
    const Zorvanta_AppsFlyer* af = Zorvanta_AppsFlyer::Instance();
    if (!EnableAppsflyer || !af || !af->isAppsFlyerInitialized) return false;
    if (!EnableByteBrew) return true;
    // Asked without restarting the service's start, as the helper's own check would.
    return ByteBrewHelper::Instance() && platform::bytebrew::ByteBrew::IsByteBrewInitialized();
}

// Does nothing until the first pushBufferData has set menuFlushDone_, so a service that comes up
// early cannot empty the buffer ahead of that flush.
void Zorvanta::OnAnalyticsServiceReady() {
    if (ServicesReady() && menuFlushDone_ && !adDataList.empty()) pushBufferData();
}

void Zorvanta::pushBufferData() {
    menuFlushDone_ = true;
    log("Buffer Data List Size is " + std::to_string(adDataList.size()));
    auto& firebase = FirebaseManager::Instance();
    std::deque<AdData> entries;
    // The entries are moved into a local queue, so anything buffered during the loop goes to the
    // emptied adDataList and waits for the next flush instead of changing the container being
    // walked.
    entries.swap(adDataList);
    for (const AdData& entry : entries) {
        // The try sits inside the loop, so one failing entry is logged and the rest are still
        // sent. An entry is not put back after a failure.
        try {
            const int placement = static_cast<int>(entry.PlaceholderName);
            if (entry.AdStatus == FirebaseManager::AdStatus::ShowAdRequested) {
                log("Pushing Buffer Data for AdStatus ShowAdRequested");
                firebase.LogAdShowRequestedData(entry.AdFormat, placement, entry.SubPlaceholder, entry.network);
                continue;
            }
            log("Pushing Buffer Data for AdStatus AdPaid");
            log(std::string("Buffer Ad Status: ") + FirebaseManager::ToString(entry.AdStatus) +
                ", Ad Format: " + FirebaseManager::ToString(entry.AdFormat) + ", Placeholder: " +
                ToString(entry.PlaceholderName));
            // A paid entry must carry exactly one revenue record. With both or neither, the last
            // branch throws, and the handler below logs it and moves on.
            if (entry.AdmobData && !entry.MaxAdData) {
                Zorvanta_AppsFlyer::trackAdmobRevenue(*entry.AdmobData, entry.AdFormat);
                firebase.logAdmobData(entry.AdStatus, entry.AdFormat, placement, entry.SubPlaceholder,
                                      &*entry.AdmobData);
                log("Buffer Entry Admob Done");
            } else if (entry.MaxAdData && !entry.AdmobData) {
                log("Buffer Entry Max Done");
                Zorvanta_AppsFlyer::trackMaxRevenue(*entry.MaxAdData, entry.AdFormat);
                firebase.logMaxAdData(entry.AdStatus, entry.AdFormat, placement, entry.SubPlaceholder,
                                      &*entry.MaxAdData);
            } else {
                throw std::runtime_error("paid entry without exactly one revenue record");
            }
        } catch (const std::exception& e) {
            log(std::string("Error while Logging Caches Data ") + e.what());
        }
    }
}

bool Zorvanta::ShouldSendToDefault(const std::string& adFormat) {
    double roll;
    // A supplied samplingRandom replaces the built-in generator, which makes the result
    // predictable. Otherwise each thread seeds its own engine once and keeps it.
    if (samplingRandom) {
        roll = samplingRandom();
    } else {
        static thread_local std::mt19937 engine{std::random_device{}()};
        roll = std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", roll);
    log("\xF0\x9F\x8E\xB2 Roll for " + adFormat + ": " + text);
    // The limit is inclusive and uses the full value, not the rounded text: a roll of 0.604 is
    // logged as 0.60 but is refused.
    return roll <= 0.6;
}

// Only queues the amount; AddRevenue runs later from UpdateAds. The single fields keep just the
// latest call, while the queue keeps each amount, so several calls between two updates all count.
void Zorvanta::updateUserLevelLTV(double value, const std::string& format) {
    AdRevenueByFormat = value;
    AdFormat = format;
    logLTV = true;
    pendingRevenue_.emplace_back(value, format);
}

// Adds one amount to the running total and sends an event for each threshold crossed by it. With a
// total of 0.04, an amount of 0.03 and a threshold of 0.05, the total becomes 0.07 and the event
// goes out; the next call starts from 0.07, so that threshold stays quiet. One large amount can
// cross several thresholds.
void Zorvanta::AddRevenue(double value, const std::string& format) {
    const double previous = previousOnedayAdRevenueCache;
    userLevelLTV = previous + value;
    // The stored copy is narrowed to float, while the total in memory stays a double.
    engine::PlayerPrefs::SetFloat("userLevelLTV", static_cast<float>(userLevelLTV));
    auto& firebase = FirebaseManager::Instance();
    const std::pair<double, const char*> thresholds[] = {
        {firebase.LtvDay1Top50, "AdLTV_OneDay_Top50Percent"}, {firebase.LtvDay1Top40, "AdLTV_OneDay_Top40Percent"},
        {firebase.LtvDay1Top30, "AdLTV_OneDay_Top30Percent"}, {firebase.LtvDay1Top20, "AdLTV_OneDay_Top20Percent"},
        {firebase.LtvDay1Top10, "AdLTV_OneDay_Top10Percent"}};
    for (const auto& [t, name] : thresholds) {
        if (!(previous < t && userLevelLTV >= t)) continue;
        thresholdEventName = name;
        if (firebase.FirebaseOkToUse) {
            platform::firebase::FirebaseAnalytics::LogEvent(name, {{"value", userLevelLTV}, {"Format", format}});
            log("LTV Logged: " + std::to_string(userLevelLTV) + ": With Event: : " + name);
        } else {
            log("Firebase not Working.");
        }
    }
    log("*** " + std::to_string(previous) + " : " + std::to_string(value) + " : " + std::to_string(userLevelLTV));
    // Moves the starting point up for the next call, without which the same threshold would fire
    // again.
    previousOnedayAdRevenueCache = userLevelLTV;
}

void Zorvanta::UpdateAds() {
    if (logLTV) {
        logLTV = false;
        while (!pendingRevenue_.empty()) {
            // The pair is moved into local variables before the front is popped, so value and
            // format stay valid for AddRevenue. Taking the front first keeps the order in which
            // the amounts arrived.
            auto [value, format] = std::move(pendingRevenue_.front());
            pendingRevenue_.pop_front();
            AddRevenue(value, format);
        }
    }
}
