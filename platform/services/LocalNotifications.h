#pragma once
// Stand-in of the local-notification service: channels, scheduled notifications and cancelling. Locally a
// scheduled notification is logged and kept in the list below (tests read it); nothing fires while the game
// runs, as on the device while the app is in front.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace platform::notifications {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    double fireInSeconds = 0.0;
    std::string channel;
};

class LocalNotifications : public engine::EngineService {
public:
    explicit LocalNotifications(engine::Engine&) {}
    static LocalNotifications& Get() { return engine::Engine::Current().Service<LocalNotifications>(); }

    void RegisterChannel(const NotificationChannel& channel);
    int SendNotification(const std::string& title, const std::string& text, double fireInSeconds,
                         const std::string& channel);
    void CancelAllScheduled();

    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;

private:
    int nextId_ = 1;
};

}  // namespace platform::notifications
