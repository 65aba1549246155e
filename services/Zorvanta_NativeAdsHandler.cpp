/*
 * Gates a native-ad holder by configuration at start and ties its events to logging, revenue
 * reports and the open-ads pause. `Start` either leaves early with nothing subscribed, or stores
 * one listener id per event and then sets `subscribed_`. `OnDestroy` reads that flag and those ids
 * to undo what was added.
 */
#include "services/Zorvanta_NativeAdsHandler.h"

#include "engine/core/GameObject.h"
#include "services/FirebaseManager.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"

namespace admob = platform::admob;

void Zorvanta_NativeAdsHandler::Start() {
    FirebaseManager& firebase = FirebaseManager::Instance();
    if (firebase.isQualityPoor() || !nativeAdHolder) return;
    platform::nativeads::NativeAdHolder& holder = *nativeAdHolder;
    if (!firebase.EnableNativeAds) {
        holder.gameObject().SetActive(false);
        Zorvanta::log("NativeAds are Disabled.");
        return;
    }
    holder.gameObject().SetActive(true);
    // Paid events are listened to only with the postback on; otherwise `paid_` stays 0, which
    // `OnDestroy` takes as no listener to remove. The other three listeners are added either way.
    if (firebase.EnableNativeAdsRevenuePostBack) {
        paid_ = holder.OnAdPaid.AddListener([](admob::AdValue value) {
            Zorvanta_AppsFlyer::trackAdmobRevenue(value, FirebaseManager::AdFormats::NativeAds);
            FirebaseManager::Instance().logAdmobData(FirebaseManager::AdStatus::AdPaid,
                                                     FirebaseManager::AdFormats::NativeAds,
                                                     static_cast<int>(ZorvantaPlaceholders::Menu), "UI", &value);
        });
    } else {
        Zorvanta::log("*** NativeAds Revenue Postback is Disabled are you sure of this??");
    }
    failed_ = holder.OnAdFailedToLoad.AddListener([](admob::LoadAdError) { Zorvanta::log("Native Ad Failed to Load."); });
    loaded_ = holder.OnAdLoaded.AddListener([] { Zorvanta::log("Native Ad Loaded."); });
    clicked_ = holder.OnAdClicked.AddListener([] {
        Zorvanta::log("Native Ad Clicked.");
        if (Zorvanta* layer = Zorvanta::Instance()) {
            layer->pauseOpenAdsTemporarily();
            layer->enableOpenAdsWhichWereTemporarilyPaused();
        }
    });
    subscribed_ = true;
    Zorvanta::log("NativeAds are Enabled.");
}

void Zorvanta_NativeAdsHandler::OnDestroy() {
    // An early return in `Start` left no ids to remove, and an empty holder reference leaves
    // nothing to remove them from.
    if (!subscribed_ || !nativeAdHolder) return;
    platform::nativeads::NativeAdHolder& holder = *nativeAdHolder;
    if (paid_) holder.OnAdPaid.RemoveListener(paid_);
    holder.OnAdFailedToLoad.RemoveListener(failed_);
    holder.OnAdLoaded.RemoveListener(loaded_);
    holder.OnAdClicked.RemoveListener(clicked_);
}
