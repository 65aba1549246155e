#pragma once
// Once per run of the app: asks for the notification permission, registers the channel, cancels what the
// previous run scheduled and schedules three repeating reminders 24, 72 and 168 hours ahead, so the reminders
// always count from the last launch. A second scene holding the component schedules nothing.
#include <string>

#include "engine/core/MonoBehaviour.h"

class DailyNotification : public engine::MonoBehaviour {
public:
    static constexpr const char* kProductName = "Rooftop";

    std::string channelID = "DailyNotification";
    std::string channelName = "DailyNotificationCH";
    int Day1NotificationID = 1234;
    int Day3NotificationID = 4567;
    int Day7NotificationID = 8910;
    std::string D1NotificationText, D3NotificationText, D7NotificationText;
    std::string NotificationTitle;

    // The scheduling has run in this process.
    static bool& isOnceDone();

    void Start() override;

private:
    void Schedule(const std::string& text, int hours, int id);
};
