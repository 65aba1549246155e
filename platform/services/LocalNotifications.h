#pragma once
// Stand-in of the local-notification service: channels, scheduled notifications with the caller's ids and
// repeat intervals, and cancelling. Locally a scheduled notification is logged and kept in the list below;
// the pending list is also written to `notifications.json` in the data folder after every change (atomically),
// as the device keeps it across runs. Nothing fires while the game runs, as on the device while the app is in
// front.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace platform::notifications {

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 3;
    std::string description;
};

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    double fireInSeconds = 0.0;
    double repeatSeconds = 0.0;  // 0: once
    std::string channel;
    std::string fireTime;  // local time, ISO-8601, when it was scheduled
};

class LocalNotifications : public engine::EngineService {
public:
    explicit LocalNotifications(engine::Engine&) {}
    static LocalNotifications& Get() { return engine::Engine::Current().Service<LocalNotifications>(); }
    static constexpr const char* kPendingFile = "notifications.json";

    void RegisterChannel(const NotificationChannel& channel);
    // Schedules under the caller's id; a pending one with the same id is replaced.
    void SendNotification(const Notification& notification);
    void CancelAllScheduled();

    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;

private:
    void WritePending() const;
};

}  // namespace platform::notifications
