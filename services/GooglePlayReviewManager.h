#pragma once
// The store's in-app review: the request is preloaded once at start-up and the flow is launched when the layer
// asks. A launch, shown or failed, uses the request up, so the flow opens at most once per run.
//
// Choice recorded here: the manager has no scene object of its own; its switches, client and request are
// per-run state reached through these static members, so the layer and the configuration find it in every scene.
#include <memory>
#include <optional>

#include "engine/core/PerRun.h"
#include "platform/services/ReviewManager.h"

class GooglePlayReviewManager {
public:
    // Set from the configuration; they last one engine run.
    static bool& EnableInAppReview() { return State().enableInAppReview; }
    static int& ReviewDialogType() { return State().reviewDialogType; }

    // Preloads the store's review request (only while the review system is enabled).
    static void loadData();
    static bool hasReviewInfo() { return State().playReviewInfo.has_value(); }
    // Launches the review flow; true when the launch was started.
    static bool ShowRateUsDialog();
    // Launches that reached the store this run (shown or failed).
    static int reviewFlowsOpened() { return State().launches; }

private:
    struct Switches {
        bool enableInAppReview = false;
        int reviewDialogType = 2;
        std::shared_ptr<platform::review::ReviewManager> reviewManager;
        std::optional<platform::review::ReviewInfo> playReviewInfo;
        int launches = 0;
    };
    static Switches& State() {
        static engine::PerRun<Switches> state;
        return state.Get();
    }
    static void LaunchSequence();
};
