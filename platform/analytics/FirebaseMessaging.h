#pragma once
// Stand-in of the messaging SDK: a subscriber receives the device's registration token on the main thread on a
// later frame. The local token is fixed per data folder; it is an id and never logged.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace platform::firebase {

class FirebaseMessaging {
public:
    [[nodiscard]] static engine::Subscription SubscribeTokenReceived(std::function<void(const std::string&)> handler);
    static std::string LocalToken();
};

}  // namespace platform::firebase
