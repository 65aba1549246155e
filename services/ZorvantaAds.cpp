// The facade's gates for the full-screen ads and the medium rectangle.
#include <chrono>
#include <string>
#include <utility>

#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "engine/core/GameObject.h"
#include "services/AdmobRVInter.h"
#include "services/FirebaseManager.h"
#include "services/InterestitialsManager.h"
#include "services/LayerClock.h"
#include "services/PlaceholderReader.h"
#include "services/RVManager.h"
#include "services/Zorvanta.h"

namespace admob = platform::admob;

namespace {
constexpr const char* kNoVideoOnline = "Rewarded Videos are Not Available. Check your internet connection.";
constexpr const char* kNoVideoOffline = "Rewarded Videos are Not Available. Check your Internet Connection.";
}  // namespace

// duration_cast drops the fraction and the comparison is strict, so the wait has to be exceeded by
// a whole second. With adTimerInter at 30, an elapsed 30.9 seconds counts as 30 and is refused,
// while 31 passes.
bool Zorvanta::canShowInterBecauseOfTimeCheck() const {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(LayerClock::Now() - lastAdShownTime).count();
    const bool answer = seconds > adTimerInter;
    log("LastAdShow Time: " + std::to_string(seconds) + "/" + std::to_string(adTimerInter) + " So Returning: " +
        (answer ? "True" : "False"));
    return answer;
}

// Each gate answers false, and onClose is handed on only in the last line, so a refusal by a gate
// never runs it and the caller must act on the return value. The placement is stored after the
// connectivity and quality gates, so a request stopped by either leaves the previous placement in
// place.
bool Zorvanta::ShowInterestitial(Placeholders placement, const std::string& subPlaceholder,
                                 std::function<void()> onClose) {
    if (!checkForInternetOnly()) {
        log("No Internet to Show Inter Ads");
        return false;
    }
    if (FirebaseManager::Instance().isQualityPoor()) return false;
    Inter_subPlaceholder = subPlaceholder;
    Placeholder_Inter = placement;
    log(std::string("Trying to show ad for ") + ToString(placement));
    // The callback argument is empty because this method has no failure callback; the false return
    // is what tells the caller.
    if (RefuseBeforeSetUp("ShowInterestitial", {})) return false;
    InterestitialsManager* inters = InterestitialsManager::Instance();
    if (!inters) {
        log("INTER MANAGER IS NULL.");
        return false;
    }
    return inters->ShowInterestitial(std::move(onClose));
}

// A query only: it leaves Placeholder_Inter and Inter_subPlaceholder alone. A null manager counts
// as no ad.
bool Zorvanta::isInterestitialAvailable(Placeholders placement, bool load) {
    InterestitialsManager* inters = InterestitialsManager::Instance();
    return inters && inters->isInterestitialReadyToShow(placement, load);
}

bool Zorvanta::isRewardedVideoAvailable(Placeholders placement, bool load) {
    RVManager* rv = RVManager::Instance();
    return rv && rv->isRewardedVideoAdAvailable(placement, load);
}

// Unlike ShowInterestitial, this stores the placement before any gate, so even a refused request
// replaces the previous one.
void Zorvanta::showRewardedVideoAds(Placeholders placement, const std::string& subPlaceholder,
                                    std::function<void()> completed, std::function<void()> failed) {
    RV_subPlaceholder = subPlaceholder;
    Placeholder_RV = placement;
    log(std::string("Trying to show ad for ") + ToString(placement));
    if (RefuseBeforeSetUp("showRewardedVideoAds", failed)) return;
    if (FirebaseManager::Instance().isQualityPoor()) return;
    if (!checkForInternetOnly()) {
        _ShowAndroidToastMessage(kNoVideoOffline);
        if (failed) failed();
        return;
    }
    RVManager* rv = RVManager::Instance();
    if (!rv) {
        log("RV MANAGER IS NULL.");
        if (failed) failed();
        return;
    }
    // completed is moved because nothing below needs it. A false answer leads only to the message
    // here; failed has already been passed to the manager and is not called again from this
    // method.
    if (!rv->showRewardedVideoAds(std::move(completed), failed)) _ShowAndroidToastMessage(kNoVideoOnline);
}

// The configuration entry picks the route: network 2 goes to AdmobRVInter, and other values are
// served as an ordinary rewarded video through showRewardedVideoAds.
void Zorvanta::showRVInter(Placeholders placement, const std::string& subPlaceholder, std::function<void()> completed,
                           std::function<void()> failed) {
    RVInter_subPlaceholder = subPlaceholder;
    Placeholder_RVInter = placement;
    if (RefuseBeforeSetUp("showRVInter", failed)) return;
    if (FirebaseManager::Instance().isQualityPoor()) return;
    if (!checkForInternetOnly()) {
        _ShowAndroidToastMessage(kNoVideoOnline);
        if (failed) failed();
        return;
    }
    auto& reader = PlaceholderReader::Instance();
    const auto entry = reader.getPlceHolderObj(reader.RVInterPlaceholder);
    if (!entry || !entry->RVInter.Enabled) {
        log("Rewarded Inters are Nor Admob or They are Not Enabled.");
        return;
    }
    if (entry->RVInter.Network != 2) {
        // The other method runs its own gates again and stores this placement in Placeholder_RV
        // and RV_subPlaceholder as well. Both callbacks can be moved because the method returns
        // right after.
        showRewardedVideoAds(placement, RVInter_subPlaceholder, std::move(completed), std::move(failed));
        return;
    }
    AdmobRVInter* rvInter = AdmobRVInter::Instance();
    // failed is not moved here, since the branch below may still have to call it. The null test
    // comes first, so the show call is never made on a missing instance.
    if (!rvInter || !rvInter->showAdmobRVInter(placement, std::move(completed), failed)) {
        _ShowAndroidToastMessage(kNoVideoOffline);
        // Called here only when there is no instance; otherwise showAdmobRVInter was already given
        // failed, and a call here could report the same failure twice.
        if (!rvInter && failed) failed();
    }
}

bool Zorvanta::isRewardedInterestitialAvailble() const {
    const AdmobRVInter* rvInter = AdmobRVInter::Instance();
    return rvInter && rvInter->isRewardedIntertitialAvailable();
}

void Zorvanta::enabelRVInterAds() {
    if (RVInterObj) RVInterObj->SetActive(true);
}
