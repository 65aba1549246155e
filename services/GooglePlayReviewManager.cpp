#include "services/GooglePlayReviewManager.h"

#include "services/Zorvanta.h"

namespace {
bool& Preloaded() {
    static bool preloaded = false;
    return preloaded;
}
}  // namespace

void GooglePlayReviewManager::loadData() {
    platform::review::ReviewManager manager;
    manager.RequestReviewFlow([](std::optional<platform::review::ReviewInfo> info, std::string error) {
        Preloaded() = info.has_value();
        if (!info) Zorvanta::log("Review info could not be preloaded: " + error);
    });
}

bool GooglePlayReviewManager::hasReviewInfo() { return Preloaded(); }
