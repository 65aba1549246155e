/*
 * Gives each subscriber the local token once, through the main thread queue.
 */
#include "platform/analytics/FirebaseMessaging.h"

#include <memory>

#include "engine/device/Application.h"
#include "platform/sdk/MainThreadQueue.h"

namespace platform::firebase {

std::string FirebaseMessaging::LocalToken() {
    // The remainder keeps the number between 0 and 999999.
    return "local-token-" + std::to_string(std::hash<std::string>{}(engine::Application::persistentDataPath()) % 1000000);
}

engine::Subscription FirebaseMessaging::SubscribeTokenReceived(std::function<void(const std::string&)> handler) {
    // Shared by the queued reply and the subscription, so ending the subscription first keeps the
    // handler from running.
    auto live = std::make_shared<bool>(true);
    MainThreadQueue::PostToMain([live, h = std::move(handler)] {
        if (*live && h) h(LocalToken());
    });
    return engine::Subscription([live] { *live = false; });
}

}  // namespace platform::firebase
