/*
 * Treats heading and content as templates and rewrites the visible texts from them while the panel
 * arrives or shows. A new message stores its templates, value function, callback and priority,
 * shows the panel and then replaces the auto-hide timer. A button or that timer ends the message
 * through hidePanel.
 */
#include "core/KELUIPanel.h"

#include "engine/ui/Text.h"

namespace {

constexpr std::string_view kMarker = "%=";

}  // namespace

// Copies the stretches between markers and puts value in place of each marker. "a%=b%=" with "7"
// gives "a7b7". The search goes on in text behind the marker, so a "%=" inside value is not
// expanded again.
std::string KELUIPanel::ReplaceMarker(std::string_view text, std::string_view value) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(kMarker); at != std::string_view::npos; at = text.find(kMarker, from)) {
        out.append(text, from, at - from);
        out.append(value);
        from = at + kMarker.size();
    }
    out.append(text, from, std::string_view::npos);
    return out;
}

void KELUIPanel::initMessageWithParameters(std::function<std::string()> getVarValue, int priority,
                                           std::string headingStr, std::string contentStr, int autoTurnOffTime,
                                           ShowAnimationType animType, std::function<void()> /*tweenInComplete*/,
                                           std::function<void()> /*tweenOutComplete*/,
                                           std::function<void(bool)> returnAction) {
    replaceVarFunc = std::move(getVarValue);
    headingStringCopy = std::move(headingStr);
    contentStringCopy = std::move(contentStr);
    callBack = std::move(returnAction);
    currentlyShowingMessagePriority = priority;
    showPanel(animType, nullptr);
    if (autoHide_) {
        StopCoroutine(autoHide_);
        autoHide_ = {};
    }
    // Only -1 means no timer; 0 still starts one.
    if (autoTurnOffTime != kNoAutoHide) autoHide_ = StartCoroutine(HideAfter(autoTurnOffTime));
}

engine::Coroutine KELUIPanel::HideAfter(int seconds) {
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    // Emptied before hiding, because this coroutine is about to end and the next message should
    // not find a finished timer to stop.
    autoHide_ = {};
    hidePanel(nullptr);
}

void KELUIPanel::okButtonPressed() {
    if (auto result = callBack) result(true);
    hidePanel(nullptr);
}

void KELUIPanel::closeButtonPressed() {
    if (auto result = callBack) result(false);
    hidePanel(nullptr);
}

void KELUIPanel::Update() {
    // Fetched ahead of the state test, so the function runs in every Update for as long as it is
    // set. Without one the value is empty and the markers vanish.
    const std::string value = replaceVarFunc ? replaceVarFunc() : std::string();
    // In the other states the last text stays. hidePanel clears replaceVarFunc, so a rewrite on
    // the way out would blank the figure.
    if (messageState != KELMessageState::animatingIn && messageState != KELMessageState::showing) return;
    if (!headingStringCopy.empty()) {
        if (engine::ui::Text* heading = headingText.get()) {
            // The copy keeps its markers, so each frame starts from the template and not from the
            // previous result.
            headingString = ReplaceMarker(headingStringCopy, value);
            heading->text = headingString;
        }
    }
    if (!contentStringCopy.empty()) {
        if (engine::ui::Text* content = contentText.get()) {
            contentString = ReplaceMarker(contentStringCopy, value);
            content->text = contentString;
        }
    }
}
