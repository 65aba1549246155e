#pragma once
// The review system's switches and its preload, as far as the start-up and the configuration reach it; the
// review prompt itself comes with the review and notification work.
#include <optional>

#include "platform/services/ReviewManager.h"

class GooglePlayReviewManager {
public:
    static inline bool EnableInAppReview = false;
    static inline int ReviewDialogType = 2;

    // Preloads the store's review info so a later prompt opens at once.
    static void loadData();
    static bool hasReviewInfo();
};
