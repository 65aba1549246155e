/*
 * Routes each message to a child panel by name. Start fills the ordered panel list, so a message
 * sent earlier finds no taker. Both entry points look up a panel, decide whether it may take the
 * message and pass it on through Deliver. They differ when the named panel is busy: showPanel
 * compares priorities, while showPanelWithFallBack looks for an idle panel of the same type. A
 * message without a taker is dropped.
 */
#include "core/KelMessagingSystem.h"

#include <cstdio>
#include <ctime>

#include "core/KELUIPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr float kOfferRepeatSeconds = 0.5f;

std::string TimeOfDay() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // "23:59:59" needs 9 bytes with its terminator, so 16 are enough.
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

}  // namespace

void KelMessagingSystem::Awake() { instance_ = this; }

void KelMessagingSystem::Start() {
    masterCanvas = &gameObject();
    for (KELUIPanel* panel : gameObject().GetComponentsInChildren<KELUIPanel>(true)) {
        const std::string& key = panel->gameObject().name();
        // The lookup sees only panels registered so far, so a hit means one earlier in the
        // hierarchy already has this name.
        if (KELUIPanel* first = FindPanel(key)) {
            engine::Debug::LogWarning("[ui] KelMessagingSystem '" + name() + "': a second panel is named '" + key +
                                      "' (" + panel->transform().GetPath() + "); messages go to the first (" +
                                      first->transform().GetPath() + "). Give each panel its own name.");
            continue;
        }
        KELUIPanelDictionary.emplace_back(key, panel);
    }
}

// Names must match exactly, including case. A registered panel that no longer exists gives null
// just like an unknown name, so callers need a single test.
KELUIPanel* KelMessagingSystem::FindPanel(std::string_view key) const {
    for (const auto& [name, panel] : KELUIPanelDictionary)
        if (name == key) return panel.get();
    return nullptr;
}

// The one place that maps the dispatcher's argument order to the panel's, where priority comes
// second. The two tween callbacks are passed as null.
void KelMessagingSystem::Deliver(KELUIPanel& panel, ValueFunc replaceFunc, std::string header, std::string content,
                                 int turnOffTime, ShowAnimationType animType, ResultFunc actionCallBack,
                                 int priority) {
    panel.initMessageWithParameters(std::move(replaceFunc), priority, std::move(header), std::move(content),
                                    turnOffTime, animType, nullptr, nullptr, std::move(actionCallBack));
}

void KelMessagingSystem::showPanel(std::string_view messageObjectNameKey, ValueFunc replaceFunc, std::string header,
                                   std::string content, int turnOffTime, ShowAnimationType animType,
                                   ResultFunc actionCallBack, int priority, bool /*blockTouches*/) {
    KELUIPanel* panel = FindPanel(messageObjectNameKey);
    if (!panel) return;
    // With priority 2 showing, a new 3 is dropped, while 2 or 1 replaces the message. An idle
    // panel takes any number, since its stored priority may be left over from an earlier message.
    // The caller is not told of a drop.
    if (panel->messageState != KELMessageState::idle && panel->currentlyShowingMessagePriority < priority) return;
    Deliver(*panel, std::move(replaceFunc), std::move(header), std::move(content), turnOffTime, animType,
            std::move(actionCallBack), priority);
}

bool KelMessagingSystem::showPanelWithFallBack(std::string_view messageObjectNameKey, ValueFunc replaceFunc,
                                               std::string header, std::string content, int turnOffTime,
                                               ShowAnimationType animType, ResultFunc actionCallBack, int priority,
                                               bool /*blockTouches*/) {
    // Priority is not compared on this path, only stored with the message. On false, nothing was
    // shown and actionCallBack will not be called.
    KELUIPanel* panel = checkPanelAndReturnFallBack(messageObjectNameKey);
    if (!panel) return false;
    Deliver(*panel, std::move(replaceFunc), std::move(header), std::move(content), turnOffTime, animType,
            std::move(actionCallBack), priority);
    return true;
}

KELUIPanel* KelMessagingSystem::checkPanelAndReturnFallBack(std::string_view key) const {
    KELUIPanel* panel = FindPanel(key);
    // An unknown name ends the search even if other panels are idle, because the type to look for
    // comes from the named panel.
    if (!panel) return nullptr;
    if (panel->messageState == KELMessageState::idle) return panel;
    return getFreePanelOfType(panel->messageType);
}

KELUIPanel* KelMessagingSystem::getFreePanelOfType(KELUIMessageType typeOfPanelToGet) const {
    // Hierarchy order decides between several idle panels; the null test skips a panel destroyed
    // since Start.
    for (const auto& entry : KELUIPanelDictionary) {
        KELUIPanel* panel = entry.second.get();
        if (panel && panel->messageType == typeOfPanelToGet && panel->messageState == KELMessageState::idle)
            return panel;
    }
    return nullptr;
}

void KelMessagingSystem::testFunc() {
    // The value function is asked again each frame, so this heading shows a running clock until a
    // button is pressed. The next message has no marker, so its clock value never appears.
    showPanel("Panel_Ok_Cross", TimeOfDay, "Time Left %=", "", -1, ShowAnimationType::none, nullptr, 0, false);
    showPanel("Panel_SideMessageLeftMiddle", TimeOfDay, "Kill 10 Enemies", "", 3, ShowAnimationType::none, nullptr, 0,
              false);
    showPanel("Panel_SideMessageRightMiddle", [] { return std::to_string(engine::Random::Range(0, 5)); },
              "Kiss %= people", "", 5, ShowAnimationType::none, nullptr, 0, false);
    timeStamp = std::chrono::system_clock::now();
    StartCoroutine(OfferCountdown());
}

engine::Coroutine KelMessagingSystem::OfferCountdown() {
    while (true) {
        // Copied into the lambda so that a panel can keep calling it without reaching back into
        // this object. A later testFunc moves timeStamp, but messages already shown go on counting
        // from their own start.
        const auto since = timeStamp;
        // While the named panel is busy, a repeat goes to another idle panel of its type, or is
        // dropped if there is none.
        showPanelWithFallBack(
            "Panel_SideMessageRightMiddleWithOk",
            [since] {
                const std::chrono::duration<double> elapsed = std::chrono::system_clock::now() - since;
                char text[32];
                std::snprintf(text, sizeof text, "%.1f", elapsed.count());
                return std::string(text);
            },
            "Time Left For Offer %=", "", engine::Random::Range(1, 5), ShowAnimationType::none, nullptr, 0, false);
        co_await engine::WaitForSeconds(kOfferRepeatSeconds);
    }
}
