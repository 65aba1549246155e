// The layer's start-up after the remote step: the hand-over to the open-ad logic, the main menu, the
// attribution and second analytics services, the no-internet check and the in-app update.
#include <cstdio>
#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/services/AppUpdateManager.h"
#include "services/ByteBrewHelper.h"
#include "services/FirebaseManager.h"
#include "services/LayerClock.h"
#include "services/OpenAdsManager.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"

// Stops an earlier timer first, so a repeated call starts the five seconds again instead of
// leaving two timers running.
void Zorvanta::StartRemoteFailSafe() {
    StopRemoteFailSafe();
    remoteFailSafe_ = StartCoroutine(RemoteFailSafe());
}

void Zorvanta::StopRemoteFailSafe() {
    if (remoteFailSafe_) StopCoroutine(remoteFailSafe_);
    remoteFailSafe_ = {};
}

engine::Coroutine Zorvanta::RemoteFailSafe() {
    co_await engine::WaitForSeconds(5.0f);
    // The handle must be cleared before StartOpenAdLogic, which calls StopRemoteFailSafe. With the
    // handle still set, this coroutine would ask for its own stop while running.
    remoteFailSafe_ = {};
    log("Firebase Fail Safe Applied.");
    StartOpenAdLogic("Call from Timer Logic");
}

// canCallStartUpScene works as a gate that opens once: whichever caller comes first, the timer or
// another, sets the manager's flag and closes it. Later callers only log, unless something sets
// the flag again.
void Zorvanta::StartOpenAdLogic(const std::string& msg) {
    auto& firebase = FirebaseManager::Instance();
    if (firebase.canCallStartUpScene) {
        if (OpenAdsManager* openAds = OpenAdsManager::Instance()) openAds->StartOpenAdLogic = true;
        firebase.canCallStartUpScene = false;
        log("CanCallStartupScene from " + msg);
    } else {
        log("Cannot Call StartOpenAdLogic because of the check.: " + msg);
    }
    // Runs on both branches, as the timer has no further use once this point is reached.
    StopRemoteFailSafe();
}

void Zorvanta::setMainmenuScene(const std::string& place) {
    if (engine::SceneManager::GetActiveScene().name() == MainMenuSceneName) return;
    // The result is not used: being offline may bring up the dialog, but it does not keep the menu
    // from opening.
    checkForNoInternetDialog();
    if (!SceneSwitchasyncOperation) {
        log("Setting Main Menu Error : SceneSwitchasyncOperation is Null from " + place);
        return;
    }
    // The scene is already loading in the background, and this releases it to become active.
    SceneSwitchasyncOperation->allowSceneActivation = true;
    log("Call sent to Show MainMenu from " + place);
    EnableByteBrewAndAppsFlyer();
}

// Each service object is started only while it is inactive, so a repeated call does not start it
// twice. The else branches are also reached when an object is missing or already active, not just
// when its setting is off.
void Zorvanta::EnableByteBrewAndAppsFlyer() {
    log(std::string("Byte Brew Prefab Setting isEnabled is ") + (EnableByteBrew ? "True" : "False") +
        " and AppsFlyer Prefab Setting isEnabled is " + (EnableAppsflyer ? "True" : "False"));
    if (EnableByteBrew && ByteBrewHelperObj && !ByteBrewHelperObj->activeSelf()) {
        ByteBrewHelperObj->SetActive(true);
        log("ByteBrew Enabled");
        // Hands over a callback that setByteFuntionsForGameLogic had to store because no helper
        // existed yet. The flag keeps it from being registered a second time.
        if (byteBrewRemoteCallback && !byteBrewRemoteHandedOver) {
            if (ByteBrewHelper* helper = ByteBrewHelper::Instance()) {
                helper->setRemoteConfigOnSuccess(byteBrewRemoteCallback);
                byteBrewRemoteHandedOver = true;
                log("ByteBrew Remote is Set.");
            }
        }
    } else {
        log("ByteBrew is Disabled from Zorvanta Prefab. If you intend to use it you must ENABLE it.");
    }
    if (EnableAppsflyer && AppsFlyerObj && !AppsFlyerObj->activeSelf()) {
        AppsFlyerObj->SetActive(true);
        // Activation goes first because initAppsFlyer refuses to run until Awake has set
        // ObjAddedToScene.
        if (Zorvanta_AppsFlyer* wrapper = AppsFlyerObj->GetComponent<Zorvanta_AppsFlyer>()) wrapper->initAppsFlyer();
        log("AppsFlyer Enabled");
    } else {
        log("AppsFlyer is Disabled from Zorvanta Prefab. If you intend to use it you must ENABLE it.");
    }
    if (!StartCoroutine(PushBufferDataAfterDelay()))
        log("Issues in CallPushBufferDataAfterDelay with Error coroutine refused");
}

// The wait leaves the services just started ten seconds to come up. The flush also sets
// menuFlushDone_, after which OnAnalyticsServiceReady may send whatever is buffered later.
engine::Coroutine Zorvanta::PushBufferDataAfterDelay() {
    co_await engine::WaitForSeconds(10.0f);
    pushBufferData();
}

// Without a helper the callback is stored for EnableByteBrewAndAppsFlyer to pass on; with one it
// is registered at once, provided ByteBrew is enabled.
void Zorvanta::setByteFuntionsForGameLogic(std::function<void()> callback) {
    ByteBrewHelper* helper = ByteBrewHelper::Instance();
    if (!helper) {
        byteBrewRemoteCallback = std::move(callback);
        log("ByteBerewHelper Instance Was Null. Will Initialize it Later.");
    } else if (!EnableByteBrew) {
        log("ByteBrew is Used but Disabled from Zorvanta Prefab. Enable it to avoid major issues.");
    } else {
        helper->setRemoteConfigOnSuccess(std::move(callback));
        byteBrewRemoteHandedOver = true;
    }
}

// Every state except NotReachable counts as online, so true does not prove that a server can be
// reached.
bool Zorvanta::checkForInternetOnly() const {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// False means that the player is offline and the check is switched on. Offline with the check off
// still returns true, so the result cannot serve as a connectivity test; checkForInternetOnly does
// that.
bool Zorvanta::checkForNoInternetDialog() {
    if (checkForInternetOnly()) {
        log("Network Aavailable.");
        return true;
    }
    // The flag limits the event to one report, however often the check is repeated offline.
    if (logNoInternetOnceOnly) {
        logNoInternetOnceOnly = false;
        FirebaseManager::Instance().logEvent("NoInternetConnection");
    }
    if (getEnableNoInternetCheck()) {
        log("Showing Internet Dialog.");
        if (NoInternetDialog_) NoInternetDialog_->SetActive(true);
        engine::Time::SetTimeScale(0.1f);
        return false;
    }
    return true;
}

// Undoes the slowed time set with the dialog and then starts Firebase again. The scale goes to
// 1.0, not to whatever it was before the dialog.
void Zorvanta::disableNoInternetDialog() {
    engine::Time::SetTimeScale(1.0f);
    if (NoInternetDialog_) NoInternetDialog_->SetActive(false);
    FirebaseManager::Instance().InitializeFirebase(true);
}

bool Zorvanta::getEnableNoInternetCheck() { return engine::PlayerPrefs::GetInt("EnableNoInternetCheck", 0) == 1; }

void Zorvanta::setEnableNoInternetCheck(bool enabled) {
    log(std::string("Setting Internet Check to ") + (enabled ? "True" : "False"));
    engine::PlayerPrefs::SetInt("EnableNoInternetCheck", enabled ? 1 : 0);
}

// Sets no time limit: the pause lasts until enableOpenAdsWhichWereTemporarilyPaused is called and
// its timer has run out.
void Zorvanta::pauseOpenAdsTemporarily() {
    pauseOpenAds = true;
    log("Temporary OpenAds Paused Enabled");
}

// A second call restarts the countdown. Calls at 0 and 10 seconds end the pause at 25 seconds, not
// at 15.
void Zorvanta::enableOpenAdsWhichWereTemporarilyPaused() {
    log("Call sent to Enable Temporary OpenAds Paused");
    if (reEnableOpenAds_) StopCoroutine(reEnableOpenAds_);
    reEnableOpenAds_ = StartCoroutine(ReEnableOpenAds());
}

engine::Coroutine Zorvanta::ReEnableOpenAds() {
    co_await engine::WaitForSeconds(15.0f);
    pauseOpenAds = false;
    reEnableOpenAds_ = {};
    log("Temporary OpenAds Paused Disabled");
}

std::string Zorvanta::TimeOfDayName(int hour) {
    int b = hour % 12;
    if (b == 0) b = 12;
    // Moves the hour back to the start of its block of three, giving 1, 4, 7 or 10. Hour 14 is 2
    // on the twelve-hour clock and becomes 1, so the name is GameStart_01_04_PM; 9 becomes 7, and
    // 12 becomes 10.
    b -= (b - 1) % 3;
    std::string suffix = hour < 12 ? "AM" : "PM";
    int end = b + 3;
    if (b == 10) {
        end = 1;
        suffix = suffix == "AM" ? "PM" : "AM";
    }
    char name[40];
    std::snprintf(name, sizeof name, "GameStart_%02d_%02d_%s", b, end, suffix.c_str());
    return name;
}

// Uses the device's local time. A start at 14:30 logs the event TimeOfTheDay_GameStart_01_04_PM.
void Zorvanta::LogGameStartTimeOfTheDay() {
    const std::time_t now = Clock::to_time_t(LayerClock::Now());
    std::tm tm{};
    if (!localtime_r(&now, &tm)) {
        log("Exception while Logging TimeOfTheDay local time unavailable");
        return;
    }
    const std::string name = TimeOfDayName(tm.tm_hour);
    log("Game session started at: " + name);
    FirebaseManager::Instance().logEvent("TimeOfTheDay_" + name);
}

void Zorvanta::CheckForUpdate() {
    // The answer may come after the layer is destroyed, so the callback holds a Ref and gives up
    // when it is empty.
    engine::Ref<Zorvanta> self(this);
    platform::update::AppUpdateManager manager;
    manager.GetAppUpdateInfo([self](std::optional<platform::update::AppUpdateInfo> info, std::string error) {
        Zorvanta* layer = self.get();
        if (!layer) return;
        if (!info) {
            log("App Update Check Failed with Error: " + error);
            return;
        }
        log("App Update Check is Successful.Starting Update Logic with Staneless Days: " +
            std::to_string(info->clientVersionStalenessDays) + " and Priroty: " + std::to_string(info->updatePriority));
        // The coroutine outlives this callback and its info argument, so it gets its own shared
        // copy.
        layer->StartCoroutine(layer->StartFlexibleUpdate(std::make_shared<platform::update::AppUpdateInfo>(*info)));
    });
}

engine::Coroutine Zorvanta::StartFlexibleUpdate(std::shared_ptr<platform::update::AppUpdateInfo> info) {
    platform::update::AppUpdateManager manager;
    auto operation = manager.StartUpdate(*info, platform::update::AppUpdateOptions::FlexibleAppUpdateOptions(false));
    log("App Update Started.");
    // Keeps resume ads away while the update is in progress. CompleteFlexibleUpdate starts the
    // timer that lifts the pause.
    pauseOpenAdsTemporarily();
    while (!operation->IsDone) co_await nullptr;
    log("App Update Finished.");
    co_await CompleteFlexibleUpdate();
}

engine::Coroutine Zorvanta::CompleteFlexibleUpdate() {
    // Started before the wait below, so the pause ends after its fifteen seconds however the
    // completion turns out.
    enableOpenAdsWhichWereTemporarilyPaused();
    platform::update::AppUpdateManager manager;
    auto operation = manager.CompleteUpdate();
    while (!operation->IsDone) co_await nullptr;
    log("Update Failed with Error: " + operation->Error);
}
