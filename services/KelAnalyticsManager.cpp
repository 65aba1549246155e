/*
 * Marks the surviving singleton as ready and splits event text at its colons.
 */
#include "services/KelAnalyticsManager.h"

#include <vector>

void KelAnalyticsManager::Awake() {
    PersistentSingletonBase<KelAnalyticsManager>::Awake();
    if (Instance() == this) isAnalyticsReady = true;
}

void KelAnalyticsManager::reportGeneralEvent(const std::string& text) {
    if (!isAnalyticsReady) return;
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t colon; (colon = text.find(':', begin)) != std::string::npos; begin = colon + 1)
        parts.push_back(text.substr(begin, colon - begin));
    // The rest after the last colon: "a:b" gives "a" and "b", and empty text gives one empty part.
    parts.push_back(text.substr(begin));
}
