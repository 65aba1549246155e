/*
 * Finds a message panel's buttons and texts among its children, wires the buttons, and carries the
 * player's answer back to the caller. Start fills the references first, because Init adds
 * listeners only to buttons already found. Showing a message stores the result callback; a button
 * press calls it with true or false and then hides the panel, which drops it.
 */
#include "core/KELUIMessage.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes beyond ASCII.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void KELUIMessage::Start() {
    if (setUp()) return;
    KELUIAnimator::Start();
    for (engine::ui::Button* button : gameObject().GetComponentsInChildren<engine::ui::Button>(true)) {
        const std::string name = Lower(button->gameObject().name());
        if (name == "ok") okButton = button;
        else if (name == "close") closeButton = button;
    }
    for (engine::ui::Text* text : gameObject().GetComponentsInChildren<engine::ui::Text>(true)) {
        const std::string& name = text->gameObject().name();
        if (name == "heading") headingText = text;
        else if (name == "content") contentText = text;
        else if (name == "ok") okButtonText = text;
        else if (name == "close") closeButtonText = text;
    }
    Init();
}

void KELUIMessage::Init() {
    KELUIAnimator::Init();
    // Listeners add up, so without this flag a second Init would make one click report its answer
    // twice.
    if (buttonsBound_) return;
    buttonsBound_ = true;
    // The listeners hold a Ref and test it on every click, so a click that arrives after the panel
    // is gone does nothing.
    engine::Ref<KELUIMessage> self(this);
    if (engine::ui::Button* ok = okButton.get())
        ok->onClick.AddListener([self] {
            if (self) self->okButtonPressed();
        });
    if (engine::ui::Button* close = closeButton.get())
        close->onClick.AddListener([self] {
            if (self) self->closeButtonPressed();
        });
}

void KELUIMessage::hidePanel(std::function<void()> outFinishCallback) {
    KELUIAnimator::hidePanel(std::move(outFinishCallback));
    // Dropping the callbacks here means a second press while the panel is on its way out finds no
    // result to report.
    replaceVarFunc = nullptr;
    callBack = nullptr;
}

void KELUIMessage::initMessageWithParameters(std::function<std::string()> /*getVarValue*/, int priority,
                                             std::string /*headingStr*/, std::string /*contentStr*/,
                                             int /*autoTurnOffTime*/, ShowAnimationType animType,
                                             std::function<void()> /*tweenInComplete*/,
                                             std::function<void()> /*tweenOutComplete*/,
                                             std::function<void(bool)> returnAction) {
    // Kept for the dispatcher, which compares it with the priority of a newer message while this
    // one is up.
    currentlyShowingMessagePriority = priority;
    callBack = std::move(returnAction);
    showPanel(animType, nullptr);
}

void KELUIMessage::okButtonPressed() {
    // A copy: the callback may show this panel again, which replaces callBack.
    if (auto result = callBack) result(true);
    hidePanel(nullptr);
}

void KELUIMessage::closeButtonPressed() {
    if (auto result = callBack) result(false);
    hidePanel(nullptr);
}
