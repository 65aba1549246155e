#pragma once
// The attribution service's wrapper: it registers itself when its object wakes, starts the service once
// (`initAppsFlyer`), hands it the messaging token, notes when the conversion data arrives
// (`isAppsFlyerInitialized`, which releases the ad event buffer) and reports ad revenue and completed levels.
//
// Choice recorded here: conversion data that does not parse still marks the service ready (it did answer)
// and is logged as unreadable; a failed conversion leaves it not ready.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "services/FirebaseManager.h"

namespace platform::admob {
struct AdValue;
}
namespace platform::max {
struct AdInfo;
}

class Zorvanta_AppsFlyer : public engine::MonoBehaviour {
public:
    // Revenue reports, refused with a log line before the wrapper woke and started the service.
    static void trackMaxRevenue(const platform::max::AdInfo& info, FirebaseManager::AdFormats format);
    static void trackAdmobRevenue(const platform::admob::AdValue& value, FirebaseManager::AdFormats format);
    // "af_level_achieved_<type>_<n>" for a completed level while the extra events are on.
    static void logAppsFlyerLevelAchieved(FirebaseManager::LevelStatus status, FirebaseManager::LevelType type,
                                          int number);

    // The registered wrapper, or none before one woke.
    static Zorvanta_AppsFlyer* Instance();

    bool AppsFlyerInit_Sent = false;
    bool ObjAddedToScene = false;
    bool callbackNotSet = false;
    bool isAppsFlyerInitialized = false;

    void initAppsFlyer();

    void Awake() override;
    void OnDestroy() override;

private:
    static bool ReportsAllowed();
    engine::Subscription token_;
};
