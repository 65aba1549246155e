#pragma once
// One flat record used for every ad kind of a placement entry and for the layer's switches; each use reads
// only some of the fields. A field absent from the document keeps the default below.
#include <nlohmann/json.hpp>

struct AdType {
    bool Enabled = false;
    int Network = 0;  // 1 AppLovin MAX, 2 AdMob
    bool Adaptive = false;
    bool ExpandableBanner = false;
    int StartFromSession = 0;
    bool ShowOnLaunch = false;
    bool ShowOnResume = false;
    bool PreLoadOpenAd = false;
    bool ShowInterestitialOnResume = false;
    int LaunchOpenAdSessionNumber = 0;
    int ResumeOpenAdSessionNumber = 0;
    bool SDKEnableLogs = true;
    bool SDKDoubleBannerAds = true;
    bool SDKEnableQualityControl = false;
    int SDK_adTimerInter = 30;
    bool SDKEnableFirebaseLogs = true;
    int SDKmaxWaitToShowOpenAd = 7;
    int UserReviewLevelNo = 7;
    bool SDKTestMode = false;
    bool ShowAdmobOnMaxFailOver = false;
    bool SDKEnableNoInternetCheck = false;
    bool SDKEnableInAppReview = false;
    int ReviewDialogType = 2;
    bool EnableNativeAds = false;
    bool DisableSDKOnLowMemory = false;
    bool SendRevDataToBB = false;
    bool EnableNativeAdsRevenuePostBack = true;
    bool SamplingEnabled = false;
    bool EnableQualityAdjuster = false;
    bool KeepCheckingQuality = false;
    bool ChangeResolution = false;
    bool LogAdRequests = false;
    bool LogBannerAdData = false;
    bool SDKEnableAdBreak = false;
    int SDKAdBreakTimer = 90;
    bool byPassCutomRateUsDialog = true;
    bool SDKEnableForceUpdate = true;
    int SDKAdsCounterForTracking = 3;
    bool LogAFExtraEvents = false;
};

void ReadJson(const nlohmann::json& j, AdType& ad);
