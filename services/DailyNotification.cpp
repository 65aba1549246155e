/*
 * Runs the whole reminder setup in one pass of Start, with Schedule building and sending each
 * notification. The channel is registered before a notification names it, and the old schedule is
 * cancelled before new entries go in, so launches do not pile up reminders.
 */
#include "services/DailyNotification.h"

#include <exception>

#include "engine/core/PerRun.h"
#include "platform/bridge/AndroidBridge.h"
#include "platform/services/LocalNotifications.h"
#include "services/Zorvanta.h"

// Returned by reference so that Start can both test the flag and set it.
bool& DailyNotification::isOnceDone() {
    static engine::PerRun<bool> done;
    return done.Get();
}

void DailyNotification::Start() {
    if (isOnceDone()) return;
    using namespace platform::notifications;
    platform::android::AndroidBridge::RequestNotificationPermission();
    auto& service = LocalNotifications::Get();
    service.RegisterChannel({channelID, channelName, 3, "Generic notifications"});
    // A failed cancel is logged and swallowed, so the three reminders below are still scheduled.
    try {
        service.CancelAllScheduled();
        Zorvanta::log("Notification: Daily Notification Canceled.");
    } catch (const std::exception& e) {
        Zorvanta::log(std::string("Notification: Exception in Scheduling...") + e.what());
    }
    Schedule(D1NotificationText, 24, Day1NotificationID);
    Schedule(D3NotificationText, 72, Day3NotificationID);
    Schedule(D7NotificationText, 168, Day7NotificationID);
    // Set last: if a Schedule call throws, the flag stays false and a later Start tries again.
    isOnceDone() = true;
}

void DailyNotification::Schedule(const std::string& text, int hours, int id) {
    platform::notifications::Notification n;
    n.id = id;
    n.title = kProductName;
    n.text = text;
    // First delay and repeat interval are the same number of seconds: 24 hours gives 86400 for
    // both, 168 gives 604800.
    n.fireInSeconds = n.repeatSeconds = hours * 3600.0;
    n.channel = channelID;
    platform::notifications::LocalNotifications::Get().SendNotification(n);
    Zorvanta::log("Notifications Scheduled for Android with Text " + text + " and Delay " + std::to_string(hours) +
                  "Hours");
}
