/*
 * Turns the text of the ad configuration into a `Root` of optional placement entries. `ParseRoot`
 * checks that the text is a JSON object, then the `ReadJson` overloads work down from the root to
 * each entry and its fields. `Members()` and `Root::kMemberNames` are walked side by side, so a
 * shared index ties each entry to its key. `ToString` reads the same name table, which makes the
 * table's order matter to placements as well.
 */
#include "engine/core/Log.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/JsonRecord.h"
#include "services/AdType.h"
#include "services/Placeholder.h"
#include "services/Root.h"
#include "services/ZorvantaPlaceholders.h"

using engine::json::ReadField;

// The key strings must match the document letter for letter, odd spellings included. If only the
// key is renamed, it is no longer found and the field silently stays at the default set in
// `AdType`.
void ReadJson(const nlohmann::json& j, AdType& a) {
    ReadField(j, "Enabled", a.Enabled);
    ReadField(j, "Network", a.Network);
    ReadField(j, "Adaptive", a.Adaptive);
    ReadField(j, "ExpandableBanner", a.ExpandableBanner);
    ReadField(j, "StartFromSession", a.StartFromSession);
    ReadField(j, "ShowOnLaunch", a.ShowOnLaunch);
    ReadField(j, "ShowOnResume", a.ShowOnResume);
    ReadField(j, "PreLoadOpenAd", a.PreLoadOpenAd);
    ReadField(j, "ShowInterestitialOnResume", a.ShowInterestitialOnResume);
    ReadField(j, "LaunchOpenAdSessionNumber", a.LaunchOpenAdSessionNumber);
    ReadField(j, "ResumeOpenAdSessionNumber", a.ResumeOpenAdSessionNumber);
    ReadField(j, "SDKEnableLogs", a.SDKEnableLogs);
    ReadField(j, "SDKDoubleBannerAds", a.SDKDoubleBannerAds);
    ReadField(j, "SDKEnableQualityControl", a.SDKEnableQualityControl);
    ReadField(j, "SDK_adTimerInter", a.SDK_adTimerInter);
    ReadField(j, "SDKEnableFirebaseLogs", a.SDKEnableFirebaseLogs);
    ReadField(j, "SDKmaxWaitToShowOpenAd", a.SDKmaxWaitToShowOpenAd);
    ReadField(j, "UserReviewLevelNo", a.UserReviewLevelNo);
    ReadField(j, "SDKTestMode", a.SDKTestMode);
    ReadField(j, "ShowAdmobOnMaxFailOver", a.ShowAdmobOnMaxFailOver);
    ReadField(j, "SDKEnableNoInternetCheck", a.SDKEnableNoInternetCheck);
    ReadField(j, "SDKEnableInAppReview", a.SDKEnableInAppReview);
    ReadField(j, "ReviewDialogType", a.ReviewDialogType);
    ReadField(j, "EnableNativeAds", a.EnableNativeAds);
    ReadField(j, "DisableSDKOnLowMemory", a.DisableSDKOnLowMemory);
    ReadField(j, "SendRevDataToBB", a.SendRevDataToBB);
    ReadField(j, "EnableNativeAdsRevenuePostBack", a.EnableNativeAdsRevenuePostBack);
    ReadField(j, "SamplingEnabled", a.SamplingEnabled);
    ReadField(j, "EnableQualityAdjuster", a.EnableQualityAdjuster);
    ReadField(j, "KeepCheckingQuality", a.KeepCheckingQuality);
    ReadField(j, "ChangeResolution", a.ChangeResolution);
    ReadField(j, "LogAdRequests", a.LogAdRequests);
    ReadField(j, "LogBannerAdData", a.LogBannerAdData);
    ReadField(j, "SDKEnableAdBreak", a.SDKEnableAdBreak);
    ReadField(j, "SDKAdBreakTimer", a.SDKAdBreakTimer);
    ReadField(j, "byPassCutomRateUsDialog", a.byPassCutomRateUsDialog);
    ReadField(j, "SDKEnableForceUpdate", a.SDKEnableForceUpdate);
    ReadField(j, "SDKAdsCounterForTracking", a.SDKAdsCounterForTracking);
    ReadField(j, "LogAFExtraEvents", a.LogAFExtraEvents);
}

void ReadJson(const nlohmann::json& j, Placeholder& p) {
    ReadField(j, "Name", p.Name);
    ReadField(j, "Inter", p.Inter);
    ReadField(j, "RV", p.RV);
    ReadField(j, "SimpleBanner", p.SimpleBanner);
    ReadField(j, "MedRect", p.MedRect);
    ReadField(j, "OpenAd", p.OpenAd);
    ReadField(j, "RVInter", p.RVInter);
    ReadField(j, "Config", p.Config);
}

// The order here must equal that of `kMemberNames`, because the reader pairs the two by index.
// Swapping two entries on one side alone would load one placement's settings into another. A new
// member needs a place here, a name at the same index and a higher `kMemberCount`.
std::array<std::optional<Placeholder>*, Root::kMemberCount> Root::Members() {
    return {&Default, &Menu,   &Selection, &Selection1, &LevelComplete, &LevelFailed, &GamePlay, &GamePlay1, &AdBreak,
            &Revive,  &Reward, &SkipLevel, &Shop,       &BannerAds,     &OpenAds,     &RVInters, &Configs};
}

// Reuses the list above so that the order is written once. The cast does not let a const `Root` be
// changed, since the pointers handed out are to const entries.
std::array<const std::optional<Placeholder>*, Root::kMemberCount> Root::Members() const {
    auto members = const_cast<Root*>(this)->Members();
    std::array<const std::optional<Placeholder>*, Root::kMemberCount> out{};
    for (int i = 0; i < kMemberCount; ++i) out[i] = members[i];
    return out;
}

// Each key has four outcomes: absent leaves the entry as it was, null empties it, an object
// replaces it, and another type logs a warning and leaves it alone. For `{"Menu": null, "Shop":
// {}, "Revive": 5}`, `Menu` becomes empty, `Shop` a default entry, and `Revive` stays unchanged.
void ReadJson(const nlohmann::json& j, Root& root) {
    const auto members = root.Members();
    for (int i = 0; i < Root::kMemberCount; ++i) {
        auto& member = *members[i];
        const auto it = j.find(std::string(Root::kMemberNames[i]));
        if (it == j.end()) continue;
        if (it->is_null()) {
            member.reset();
        } else if (it->is_object()) {
            // Filled from a fresh record, so fields the document omits do not inherit values from
            // the entry being replaced.
            Placeholder entry;
            ReadJson(*it, entry);
            member = std::move(entry);
        } else {
            engine::Debug::LogWarning("AdsConfig: member '" + std::string(Root::kMemberNames[i]) +
                                      "' is not an object; its defaults stand");
        }
    }
}

// The enumerator's number is used as an index into `kMemberNames`, so both must keep the same
// order up to `Shop`. Values below 0 or past `Shop` give an empty string.
const char* ToString(ZorvantaPlaceholders placement) {
    const int index = static_cast<int>(placement);
    if (index < 0 || index > static_cast<int>(ZorvantaPlaceholders::Shop)) return "";
    // The caller receives the table's own characters as a C string, so each name there must be
    // null-terminated.
    return Root::kMemberNames[static_cast<std::size_t>(index)].data();
}

// `error` may be null and is written only on failure; after a success it still holds whatever the
// caller put in it.
std::optional<Root> ParseRoot(std::string_view text, std::string* error) {
    const auto document = engine::json::ParseDocument(text);
    if (!document.ok()) {
        if (error) *error = "the text " + document.problem;
        return std::nullopt;
    }
    const nlohmann::json& doc = document.document;
    if (!doc.is_object()) {
        // For the text `[1]` the message reads "the document is a JSON array, not an object".
        if (error) *error = std::string("the document is a JSON ") + doc.type_name() + ", not an object";
        return std::nullopt;
    }
    Root parsed;
    ReadJson(doc, parsed);
    return parsed;
}
