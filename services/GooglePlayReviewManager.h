#pragma once
// The review system's switches and its preload, as far as the start-up and the configuration reach it; the
// review prompt itself comes with the review and notification work.
#include <optional>

#include "engine/core/PerRun.h"
#include "platform/services/ReviewManager.h"

class GooglePlayReviewManager {
public:
    // Set from the configuration; they last one engine run.
    static bool& EnableInAppReview() { return State().enableInAppReview; }
    static int& ReviewDialogType() { return State().reviewDialogType; }

    // Preloads the store's review info so a later prompt opens at once.
    static void loadData();
    static bool hasReviewInfo();
    // Opens the store's review flow; until the review work lands it only logs and counts.
    static void ShowRateUsDialog();
    static int reviewFlowsOpened();

private:
    struct Switches {
        bool enableInAppReview = false;
        int reviewDialogType = 2;
    };
    static Switches& State() {
        static engine::PerRun<Switches> state;
        return state.Get();
    }
};
