#include "platform/services/StoreServices.h"

#include "engine/core/Log.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkRuntime.h"
#include "platform/services/AppUpdateManager.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/ReviewManager.h"

namespace platform {

namespace {
double DelayOf(const Outcome& o, double fallback) { return o.delaySeconds >= 0 ? o.delaySeconds : fallback; }
}  // namespace

namespace review {

void ReviewManager::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, std::string)> done) {
    Outcome o = StoreServices::Get().reviewRequestScript.Take().value_or(Outcome::Success());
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
    ++StoreServices::Get().updatesStarted;
    if (!info.updateAvailable) {
        op->IsDone = true;
        op->Error = "ErrorUpdateUnavailable";
        return op;
    }
    engine::Debug::Log("[store] test update downloading");
    MainThreadQueue::PostToMain([op] { op->IsDone = true; }, SdkRuntime::Get().settings.update.downloadSeconds);
    return op;
}

std::shared_ptr<AppUpdateOperation> AppUpdateManager::CompleteUpdate() {
    ++StoreServices::Get().updateCompletions;
    engine::Debug::Log("[store] test update would restart the app here");
    auto op = std::make_shared<AppUpdateOperation>();
    MainThreadQueue::PostToMain([op] {
        op->IsDone = true;
        op->Error = "ErrorUpdateNotCompleted";
    });
    return op;
}

}  // namespace update

namespace notifications {

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    for (auto& c : channels)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    channels.push_back(channel);
}

int LocalNotifications::SendNotification(const std::string& title, const std::string& text, double fireInSeconds,
                                         const std::string& channel) {
    const int id = nextId_++;
    scheduled.push_back({id, title, text, fireInSeconds, channel});
    engine::Debug::Log("[notifications] scheduled \"" + title + "\" in " + std::to_string(static_cast<long long>(fireInSeconds)) + " s");
    return id;
}

void LocalNotifications::CancelAllScheduled() {
    scheduled.clear();
    engine::Debug::Log("[notifications] all scheduled notifications cancelled");
}

}  // namespace notifications
}  // namespace platform
