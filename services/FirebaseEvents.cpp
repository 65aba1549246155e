// The Firebase manager's ad-status, level and power-up events with their fixed parameter sets, and the paid
// full-screen ad counter.
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "services/ByteBrewHelper.h"
#include "services/FirebaseManager.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"

namespace fb = platform::firebase;

namespace {
// Callers pass the placement as a plain int; the cast back to the enum gives the name that
// ByteBrew and Firebase receive.
std::string PlacementName(int placement) { return ::ToString(static_cast<ZorvantaPlaceholders>(placement)); }

// The day is sent as text, and is "0" when no ad layer exists.
std::string CurrentDay() {
    const Zorvanta* layer = Zorvanta::Instance();
    return std::to_string(layer ? layer->UserDayPlayingTheGame : 0);
}

// The custom-event switch of the layer; off writes the engine-log line the callers name.
bool CustomLogsOn(const char* offLine) {
    // A missing layer counts as switched off, so custom events need a live layer as well as its
    // flag.
    const Zorvanta* layer = Zorvanta::Instance();
    if (layer && layer->enableFirebaseLogs) return true;
    engine::Debug::Log(offLine);
    return false;
}

constexpr const char* kCustomOff = "Firebase Custom Logs are Disabled. No Custom event will be logged.";
}  // namespace

// These strings are used directly as Firebase event names by logAdmobData and logMaxAdData, so
// changing one starts a new event in the reports. A value outside the enum gives "Unknown".
const char* FirebaseManager::ToString(AdStatus status) {
    switch (status) {
        case AdStatus::AdRequest: return "AdRequest";
        case AdStatus::AdClick: return "AdClick";
        case AdStatus::AdPaid: return "AdPaid";
        case AdStatus::AdFailedToShow: return "AdFailedToShow";
        case AdStatus::ShowAdRequested: return "ShowAdRequested";
        case AdStatus::AdFailedToShowIsNull: return "AdFailedToShowIsNull";
    }
    return "Unknown";
}

// Sent as the AdFormat parameter and passed to the layer's LTV update. The spelling is part of the
// reported data, so altering it would split a format into two series.
const char* FirebaseManager::ToString(AdFormats format) {
    switch (format) {
        case AdFormats::Banner: return "Banner";
        case AdFormats::MedRect: return "MedRect";
        case AdFormats::OpenAd: return "OpenAd";
        case AdFormats::Interestitial: return "Interestitial";
        case AdFormats::RewardedVideo: return "RewardedVideo";
        case AdFormats::RewardedInterestitial: return "RewardedInterestitial";
        case AdFormats::NativeAds: return "NativeAds";
    }
    return "Unknown";
}

// Serves as the event name in logLevelProgression and as the stored currentLevelStatus.
const char* FirebaseManager::ToString(LevelStatus status) {
    switch (status) {
        case LevelStatus::LevelStart: return "LevelStart";
        case LevelStatus::LevelFailed: return "LevelFailed";
        case LevelStatus::LevelComplete: return "LevelComplete";
        case LevelStatus::LevelSkip: return "LevelSkip";
    }
    return "Unknown";
}

// The enum value is the index into the table, so the names must stay in the order of the LevelType
// values, and the bound 9 must change together with the table.
const char* FirebaseManager::ToString(LevelType type) {
    static const char* const names[] = {"Classic", "Boss",   "Multiplayer", "Challenge", "MetaGame",
                                        "Puzzle",  "Mode1", "Mode2",       "Mode3"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 9 ? names[i] : "Unknown";
}

// Indexed by enum value like the level types; the bound 5 is the table's length.
const char* FirebaseManager::ToString(LevelFailReason reason) {
    static const char* const names[] = {"NotApplicable", "OutOfTime", "OutOfMoves", "Collided", "OutOfHealth"};
    const int i = static_cast<int>(reason);
    return i >= 0 && i < 5 ? names[i] : "Unknown";
}

// Numbered from one: the enum value 0 gives "PowerUp1" and 4 gives "PowerUp5". There is no range
// check.
std::string FirebaseManager::ToString(PowerUpNames name) {
    return "PowerUp" + std::to_string(static_cast<int>(name) + 1);
}

void FirebaseManager::LogAdShowRequestedData(AdFormats format, int placement, const std::string& sub,
                                             const std::string& network) {
    // On a device judged poor the call ends before any service is told, ByteBrew included.
    if (isQualityPoor()) return;
    const std::string name = PlacementName(placement);
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance()) bb->LogAdShowRequestedData(format, name, sub, network);
    // ByteBrew has already had the event by now; the custom-event switch holds back only the
    // Firebase one.
    if (!CustomLogsOn(kCustomOff)) return;
    try {
        fb::FirebaseAnalytics::LogEvent("ShowAdRequested", {{"Placeholder", name},
                                                            {"SubPlaceholder", sub},
                                                            {"LevelNo", currentLevelNumber},
                                                            {"LevelType", currentLevelType},
                                                            {"AdFormat", ToString(format)},
                                                            {"CurrentDay", CurrentDay()},
                                                            {"AdPlatform", network}});
        Zorvanta::log(std::string("Data Log Successful for Firebase - AdStatus: ShowAdRequested, Placeholder: ") + name +
                      ", SubPlaceholder: " + sub + " for Fomrat " + ToString(format) + " For AdPlatform " + network);
    } catch (const std::exception& e) {
        Zorvanta::log(std::string("Exception while logging AdmobData: ") + e.what() + " | AdStatus: ShowAdRequested");
    }
}

// Reports one AdMob ad event in a fixed order: ByteBrew first, then the full-screen ad counter for
// paid reports, then the Firebase event, and last the layer's LTV. `value` may be null; a paid
// report without it is still sent, but adds no revenue.
void FirebaseManager::logAdmobData(AdStatus status, AdFormats format, int placement, const std::string& sub,
                                   const platform::admob::AdValue* value) {
    if (isQualityPoor()) return;
    const std::string name = PlacementName(placement);
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance()) bb->logAdmobData(status, format, name, sub, value);
    // True only for a paid status that carries its value; this guards the reads through the
    // pointer further down.
    const bool paid = status == AdStatus::AdPaid && value;
    // AdMob gives revenue in millionths of a currency unit: a Value of 12500 becomes 0.0125.
    const double units = value ? static_cast<double>(value->Value) / 1000000.0 : 0.0;
    // Placed before the switch and readiness checks, so a paid ad counts towards the campaign
    // events even when its own event is held back.
    if (status == AdStatus::AdPaid) {
        if (value) logAdsEventsForCampaigns(format, units);
        else Zorvanta::log("Admob paid report without its value; no revenue added.");
    }
    if (!CustomLogsOn(kCustomOff)) return;
    if (!FirebaseOkToUse) {
        Zorvanta::log("Firebase has issues, cannot log event.");
        return;
    }
    try {
        std::vector<fb::Parameter> params{{"Placeholder", name},
                                          {"SubPlaceholder", sub},
                                          {"LevelNo", currentLevelNumber},
                                          {"AdSource", value ? "Admob" : "N.A"},
                                          {"AdPlatform", "Admob"},
                                          {"LevelType", currentLevelType},
                                          {"AdFormat", ToString(format)},
                                          {"CurrentDay", CurrentDay()}};
        // A paid event carries a numeric value and its currency code, with "N.A" for an empty
        // code; the other statuses send the text "N.A" for both.
        if (paid) {
            params.emplace_back("Currency", value->CurrencyCode.empty() ? std::string("N.A") : value->CurrencyCode);
            params.emplace_back("value", units);
        } else {
            params.emplace_back("Currency", "N.A");
            params.emplace_back("value", "N.A");
        }
        fb::FirebaseAnalytics::LogEvent(ToString(status), params);
        // Reached only after the event has been logged, so an early return or an exception above
        // leaves the LTV as it was.
        if (paid)
            if (Zorvanta* layer = Zorvanta::Instance())
                layer->updateUserLevelLTV(static_cast<float>(units), ToString(format));
        Zorvanta::log(std::string("Admob Data Log Successful for Firebase for AdStatus ") + ToString(status) +
                      ": Placeholder: " + name + ": SubPlaceholder: " + sub);
    } catch (const std::exception& e) {
        Zorvanta::log(std::string("Firebase Exception while logging AdmobData: ") + e.what() + " | AdStatus: " +
                      ToString(status));
    }
}

// The MAX counterpart of logAdmobData, with the same order of steps. Revenue is used as it comes,
// with no division by a million, and is labelled USD. `info` may be null.
void FirebaseManager::logMaxAdData(AdStatus status, AdFormats format, int placement, const std::string& sub,
                                   const platform::max::AdInfo* info) {
    if (isQualityPoor()) return;
    const std::string name = PlacementName(placement);
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance()) bb->logMaxAdData(status, format, name, sub, info);
    // Counted ahead of the filters below, so those switches do not affect the campaign counter.
    if (status == AdStatus::AdPaid) {
        if (info) logAdsEventsForCampaigns(format, info->Revenue);
        else Zorvanta::log("Max paid report without its ad info; no revenue added.");
    }
    // Two separate filters: requests of any format need logAdRequests, and banner reports of any
    // status need logBannerAdData. A banner request therefore needs both.
    if ((status == AdStatus::AdRequest && !logAdRequests) || (format == AdFormats::Banner && !logBannerAdData)) {
        Zorvanta::log("Not logging ADREQUESTS and BannerData to Firebase");
        return;
    }
    if (!CustomLogsOn(kCustomOff)) return;
    if (!FirebaseOkToUse) {
        Zorvanta::log("Firebase has issues cannot log Event.");
        return;
    }
    try {
        // Requests and failed shows go to Firebase with "N.A" in both placement fields, while
        // ByteBrew has already received the real name. The AdFailedToShowIsNull status keeps its
        // placement.
        const bool hidePlacement = status == AdStatus::AdRequest || status == AdStatus::AdFailedToShow;
        fb::FirebaseAnalytics::LogEvent(ToString(status),
                                        {{"Placeholder", hidePlacement ? std::string("N.A") : name},
                                         {"SubPlaceholder", hidePlacement ? std::string("N.A") : sub},
                                         {"LevelNo", currentLevelNumber},
                                         {"AdSource", info ? info->NetworkName : std::string("N.A")},
                                         {"AdPlatform", "Max"},
                                         {"AdUnitName", info ? info->AdUnitIdentifier : std::string("N.A")},
                                         {"Currency", "USD"},
                                         {"value", info ? info->Revenue : 0.0},
                                         {"LevelType", currentLevelType},
                                         {"AdFormat", ToString(format)},
                                         {"CurrentDay", CurrentDay()}});
        // As with AdMob, the LTV grows only once the event has been logged, and only when there is
        // revenue to read.
        if (status == AdStatus::AdPaid && info)
            if (Zorvanta* layer = Zorvanta::Instance())
                layer->updateUserLevelLTV(static_cast<float>(info->Revenue), ToString(format));
        Zorvanta::log(std::string("Max Data Log Successful for Firebase for AdStatus ") + ToString(status) +
                      ": Placeholder: " + name + ": SubPlaceholder: " + sub);
    } catch (const std::exception& e) {
        Zorvanta::log(std::string("Firebase Exception while logging MaxData: ") + e.what());
    }
}

// Counts paid interstitials, rewarded videos and rewarded interstitials together and keeps a
// running revenue total; other formats are ignored. With revenues 0.01, 0.02 and 0.03 the first
// two calls only add up, and the third sends AdsWatched_3 with 0.06. A fourth ad of 0.01 sends
// AdsWatched_4 with 0.07.
void FirebaseManager::logAdsEventsForCampaigns(AdFormats format, double revenue) {
    if (format != AdFormats::Interestitial && format != AdFormats::RewardedVideo &&
        format != AdFormats::RewardedInterestitial)
        return;
    ++IntersAndRVCounter;
    IntersAndRVRevenue += revenue;
    // The first two ads send nothing, but their revenue is part of the total that the third
    // reports.
    if (IntersAndRVCounter < 3) return;
    // The counter is part of the event name, so each further ad gets its own event. The value is
    // the total so far, while ad_format describes just the latest ad.
    fb::FirebaseAnalytics::LogEvent("AdsWatched_" + std::to_string(IntersAndRVCounter),
                                    {{"ad_format", ToString(format)},
                                     {"revenue_value", IntersAndRVRevenue},
                                     {"currency", "USD"},
                                     {"value", IntersAndRVRevenue}});
    Zorvanta::log("Interestitial_Watched Called with Revenue " + std::to_string(IntersAndRVRevenue) + " and Counter " +
                  std::to_string(IntersAndRVCounter));
}

// Reports a level step and also records it as the current level, which the ad and power-up events
// read for LevelNo and LevelType. Call it when a level starts, before that level's ads, or they
// are reported under the previous one.
void FirebaseManager::logLevelProgression(LevelStatus status, LevelType type, int LevelNumber, LevelFailReason reason) {
    if (isQualityPoor()) return;
    Zorvanta::log(std::string("ProgressionEvent::") + ToString(status) + ":" + ToString(type) + ":" +
                  std::to_string(LevelNumber) + ": " + ToString(reason));
    // Stored ahead of the Firebase checks, so the record stays current even when no Firebase event
    // is sent. A poor device returns earlier and keeps the old values.
    currentLevelNumber = LevelNumber;
    currentLevelStatus = ToString(status);
    currentLevelType = ToString(type);
    // AppsFlyer and ByteBrew do not depend on the Firebase switch or its readiness, so they are
    // told first.
    Zorvanta_AppsFlyer::logAppsFlyerLevelAchieved(status, type, LevelNumber);
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance()) bb->logLevelProgression(status, type, LevelNumber, reason);
    if (!CustomLogsOn("Firebase Custom Logs are Disabled, Cannot Log Progression Event to Firebase.")) return;
    if (!FirebaseOkToUse) {
        Zorvanta::log("Firebase has issues cannot log Event, Cannot Log Progression Event to Firebase.");
        return;
    }
    // A standard exception from analytics is logged here and does not reach the game code that
    // reported the level.
    try {
        fb::FirebaseAnalytics::LogEvent(ToString(status), {{"LevelType", ToString(type)},
                                                           {"LevelNo", LevelNumber},
                                                           {"LevelFailReason", ToString(reason)},
                                                           {"CurrentDay", CurrentDay()}});
    } catch (const std::exception& e) {
        Zorvanta::log(std::string("Exception while logging progressions ") + e.what());
    }
}

// Sends the numbered standard name beside the game's own name, so usage can be compared under a
// common label. The level fields come from the last logLevelProgression call, not from the caller.
void FirebaseManager::logPowerUpUsage(PowerUpNames standard, const std::string& powerUpNameAsPerGame) {
    if (isQualityPoor()) return;
    Zorvanta::log("PowerUp Used::: " + ToString(standard) + " ::: " + powerUpNameAsPerGame + " LevelNo: " +
                  std::to_string(currentLevelNumber) + ", LevelType: " + currentLevelType);
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance()) bb->logPowerUpUsage(standard, powerUpNameAsPerGame);
    if (!CustomLogsOn("Firebase Custom Logs are disabled. No custom event will be logged.")) return;
    // The switch and Firebase's readiness are separate conditions; the event needs both.
    if (!FirebaseOkToUse) {
        Zorvanta::log("Firebase has issues, cannot log event.");
        return;
    }
    try {
        fb::FirebaseAnalytics::LogEvent("PowerUpUsed", {{"LevelType", currentLevelType},
                                                        {"LevelNo", currentLevelNumber},
                                                        {"StandardPowerUpName", ToString(standard)},
                                                        {"GamePowerUpName", powerUpNameAsPerGame}});
    } catch (const std::exception& e) {
        Zorvanta::log(std::string("Exception while logging PowerUp usage: ") + e.what());
    }
}
