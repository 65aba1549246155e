#pragma once
// Stand-in of the store's in-app review: request the review info, then launch the flow with it. Locally the
// flow is a logged "review sheet" that closes on a later frame; replies come on the main thread. Test double:
// `StoreServices::reviewRequestScript` and `reviewLaunchScript`.
#include <functional>
#include <optional>
#include <string>

namespace platform::review {

struct ReviewInfo {
    int id = 0;
};

class ReviewManager {
public:
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, std::string error)> done);
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(std::string error)> done);
};

}  // namespace platform::review
