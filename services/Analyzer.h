#pragma once
// Quest analytics: a Firebase event per quest start, completion and failure, and the second service's
// progression event sent directly, whether or not the layer enables that service.
#include <string>

class Analyzer {
public:
    Analyzer() = delete;
    static void QuestStartedEvent(const std::string& quest);
    static void QuestCompletedEvent(const std::string& quest);
    static void QuestFailedEvent(const std::string& quest);
};
