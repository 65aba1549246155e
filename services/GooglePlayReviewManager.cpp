#include "services/GooglePlayReviewManager.h"

#include "engine/core/PerRun.h"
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

namespace {
int& Opened() {
    static engine::PerRun<int> opened;
    return opened.Get();
}
}  // namespace

void GooglePlayReviewManager::ShowRateUsDialog() {
    ++Opened();
    Zorvanta::log("Review flow asked for.");
}

int GooglePlayReviewManager::reviewFlowsOpened() { return Opened(); }
