#pragma once
// A message panel whose heading and content are templates: every frame while it shows (or slides in), each
// "%=" in them is replaced by the text the caller's value function returns, so a message can show a live
// figure. It can hide itself after a number of seconds.
//
// Choices worth knowing:
// - "%=" replacement is plain text replacement: every occurrence takes the value, and nothing in a template
//   or value is read as a format.
// - An empty template counts as absent and leaves its text element as it was.
// - The auto-hide waits on scaled time (a pause holds it) and belongs to the panel's object, so it ends
//   without effect when the panel is deactivated at the end of a hide. A new message always cancels the
//   pending auto-hide of the message it replaces; a message with -1 then stays until OK or close.
#include <functional>
#include <string>
#include <string_view>

#include "core/KELUIMessage.h"
#include "engine/core/Coroutine.h"

class KELUIPanel : public KELUIMessage {
public:
    static constexpr int kNoAutoHide = -1;

    // `text` with every "%=" replaced by `value`.
    static std::string ReplaceMarker(std::string_view text, std::string_view value);

    void initMessageWithParameters(std::function<std::string()> getVarValue, int priority, std::string headingStr,
                                   std::string contentStr, int autoTurnOffTime, ShowAnimationType animType,
                                   std::function<void()> tweenInComplete, std::function<void()> tweenOutComplete,
                                   std::function<void(bool)> returnAction) override;
    void okButtonPressed() override;
    void closeButtonPressed() override;

    void Update() override;

private:
    engine::Coroutine HideAfter(int seconds);

    engine::CoroutineHandle autoHide_;
};
