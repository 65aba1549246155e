/*
 * Sends each quest event twice: to Firebase as one joined event name, and to ByteBrew as a typed
 * progression event with the quest kept apart.
 */
#include "services/Analyzer.h"

#include "platform/analytics/ByteBrew.h"
#include "services/FirebaseManager.h"

namespace bb = platform::bytebrew;

namespace {
// A quest "Taxi" that starts gives Firebase "Q_Taxi_Started", while ByteBrew gets Started, "Q_"
// and "Taxi".
void Report(const std::string& quest, const char* suffix, bb::ProgressionType type) {
    FirebaseManager::Instance().logEvent("Q_" + quest + suffix);
    bb::ByteBrew::NewProgressionEvent(type, "Q_", quest);
}
}  // namespace

void Analyzer::QuestStartedEvent(const std::string& quest) { Report(quest, "_Started", bb::ProgressionType::Started); }
void Analyzer::QuestCompletedEvent(const std::string& quest) {
    Report(quest, "_Completed", bb::ProgressionType::Completed);
}
void Analyzer::QuestFailedEvent(const std::string& quest) { Report(quest, "_Failed", bb::ProgressionType::Failed); }
