/*
 * Plays the store's review and update services and a notification list locally. Review and
 * update-check calls take an outcome from a script in StoreServices, or success when the script
 * gives none, and post the reply to the main thread after a delay. Starting or completing an
 * update uses no script: it returns an operation object that a posted callback finishes later.
 * Notifications have no reply; they sit in a list that is written out as JSON after each send or
 * cancel.
 */
#include "platform/services/StoreServices.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/storage/File.h"

#include "engine/core/Log.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkRuntime.h"
#include "platform/services/AppUpdateManager.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/ReviewManager.h"

namespace platform {

namespace {
// A negative delay means none was set, while zero counts as set: with a fallback of 0.5, -1 gives
// 0.5 and 0 stays 0.
double DelayOf(const Outcome& o, double fallback) { return o.delaySeconds >= 0 ? o.delaySeconds : fallback; }
}  // namespace

namespace review {

void ReviewManager::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, std::string)> done) {
    // The outcome is picked at the call and copied into the posted lambda, so later script changes
    // do not alter a reply already under way.
    Outcome o = StoreServices::Get().reviewRequestScript.Take().value_or(Outcome::Success());
    // A "never" outcome drops the callback, so the caller gets neither success nor error.
    if (o.never) return;
    MainThreadQueue::PostToMain(
        [o, cb = std::move(done)] {
            if (!cb) return;
            if (o.ok) cb(ReviewInfo{1}, "NoError");
            else cb(std::nullopt, o.error.empty() ? "ErrorRequestFailed" : o.error);
        },
        DelayOf(o, 0.1));
}

void ReviewManager::LaunchReviewFlow(const ReviewInfo&, std::function<void(std::string)> done) {
    Outcome o = StoreServices::Get().reviewLaunchScript.Take().value_or(Outcome::Success());
    if (o.never) return;
    // The counter rises at launch, ahead of the reply; failed and "never" outcomes are not
    // counted.
    if (o.ok) {
        ++StoreServices::Get().reviewFlowsLaunched;
        engine::Debug::Log("[store] test review sheet shown");
    }
    MainThreadQueue::PostToMain(
        [o, cb = std::move(done)] {
            if (cb) cb(o.ok ? "NoError" : (o.error.empty() ? "ErrorLaunchFailed" : o.error));
        },
        DelayOf(o, 0.5));
}

}  // namespace review

namespace update {

void AppUpdateManager::GetAppUpdateInfo(std::function<void(std::optional<AppUpdateInfo>, std::string)> done) {
    const auto& behaviour = SdkRuntime::Get().settings.update;
    Outcome o = StoreServices::Get().updateCheckScript.Take().value_or(Outcome::Success());
    if (o.never) return;
    // Copies the settings at the call, so the reply reports the state at that moment even if they
    // change during the delay. Having no update is still a "NoError" reply; the caller has to look
    // at the info itself.
    const AppUpdateInfo info{behaviour.available, behaviour.stalenessDays, behaviour.priority};
    MainThreadQueue::PostToMain(
        [o, info, cb = std::move(done)] {
            if (!cb) return;
            if (o.ok) cb(info, "NoError");
            else cb(std::nullopt, o.error.empty() ? "ErrorUnknown" : o.error);
        },
        DelayOf(o, behaviour.checkSeconds));
}

std::shared_ptr<AppUpdateOperation> AppUpdateManager::StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions&) {
    auto op = std::make_shared<AppUpdateOperation>();
    // Counted before the availability check, so refused starts count too.
    ++StoreServices::Get().updatesStarted;
    if (!info.updateAvailable) {
        // A refused operation is already done when returned, so IsDone alone does not mean
        // success; Error has to be read as well.
        op->IsDone = true;
        op->Error = "ErrorUpdateUnavailable";
        return op;
    }
    engine::Debug::Log("[store] test update downloading");
    // The lambda shares ownership of the operation, which keeps it alive even if the caller drops
    // its pointer before the download time is over.
    MainThreadQueue::PostToMain([op] { op->IsDone = true; }, SdkRuntime::Get().settings.update.downloadSeconds);
    return op;
}

std::shared_ptr<AppUpdateOperation> AppUpdateManager::CompleteUpdate() {
    ++StoreServices::Get().updateCompletions;
    engine::Debug::Log("[store] test update would restart the app here");
    auto op = std::make_shared<AppUpdateOperation>();
    // Nothing restarts here, so the operation ends with an error. Both fields are set in one
    // callback, so main-thread code that sees IsDone also sees Error.
    MainThreadQueue::PostToMain([op] {
        op->IsDone = true;
        op->Error = "ErrorUpdateNotCompleted";
    });
    return op;
}

}  // namespace update

namespace notifications {

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Channel ids stay unique: registering a known id overwrites that entry in place and keeps its
    // position.
    for (auto& c : channels)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    channels.push_back(channel);
}

void LocalNotifications::SendNotification(const Notification& notification) {
    // Sending an id again replaces the earlier notification, and the new one goes to the end of
    // the list.
    std::erase_if(scheduled, [&](const Notification& n) { return n.id == notification.id; });
    Notification n = notification;
    // A fire time given by the caller is kept as it is; otherwise it is worked out from now plus
    // the delay, with fractions cut off (90.7 becomes 90 seconds). The text is local time without
    // a zone offset.
    if (n.fireTime.empty()) {
        const auto at = std::chrono::system_clock::now() +
                        std::chrono::seconds(static_cast<long long>(notification.fireInSeconds));
        const std::time_t t = std::chrono::system_clock::to_time_t(at);
        std::tm local{};
        localtime_r(&t, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
        n.fireTime = text;
    }
    scheduled.push_back(n);
    engine::Debug::Log("[notifications] scheduled " + std::to_string(n.id) + " in " +
                       std::to_string(static_cast<long long>(n.fireInSeconds)) + " s");
    WritePending();
}

void LocalNotifications::CancelAllScheduled() {
    scheduled.clear();
    engine::Debug::Log("[notifications] all scheduled notifications cancelled");
    WritePending();
}

void LocalNotifications::WritePending() const {
    // Started explicitly as an array so that an empty list is written as [] and not null; the
    // ordered type keeps the keys in the order given below.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& n : scheduled)
        list.push_back({{"id", n.id},
                        {"title", n.title},
                        {"text", n.text},
                        {"channel", n.channel},
                        {"fireTime", n.fireTime},
                        {"fireInSeconds", n.fireInSeconds},
                        {"repeatSeconds", n.repeatSeconds}});
    const std::string path = engine::Path::Combine(engine::Application::persistentDataPath(), kPendingFile);
    // The whole list is rewritten each time. A failed write is only logged, and the list in memory
    // stays as it is.
    if (!engine::File::WriteAllTextAtomic(path, nlohmann::ordered_json{{"pending", list}}.dump(2) + "\n"))
        engine::Debug::LogWarning("[notifications] could not write the pending list");
}

}  // namespace notifications
}  // namespace platform
