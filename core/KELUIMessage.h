#pragma once
// A panel that carries a message: OK and close buttons, heading and content texts, all found by child name
// when it starts, and a result callback (true for OK, false for close) held until the panel hides.
//
// Buttons match their object name in any case ("OK", "ok"); texts match exactly ("heading", "content", "ok",
// "close"). Where several objects match, the last one in hierarchy order wins. A missing button, text or
// callback is skipped.
#include <functional>
#include <string>

#include "core/KELUIAnimator.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class KELUIMessage : public KELUIAnimator {
public:
    std::function<void(bool)> callBack;
    KELUIMessageType messageType = KELUIMessageType::panelMessage;
    int currentlyShowingMessagePriority = 0;
    std::function<std::string()> replaceVarFunc;
    engine::Ref<engine::ui::Text> headingText;
    engine::Ref<engine::ui::Text> contentText;
    engine::Ref<engine::ui::Text> okButtonText;
    engine::Ref<engine::ui::Text> closeButtonText;
    engine::Ref<engine::ui::Button> okButton;
    engine::Ref<engine::ui::Button> closeButton;
    std::string headingStringCopy;
    std::string contentStringCopy;
    std::string headingString;
    std::string contentString;

    void Start() override;
    void Init() override;
    void hidePanel(std::function<void()> outFinishCallback) override;
    // This class shows the panel with the priority and keeps the result callback; it uses neither the
    // templates, the value function, the auto-hide time nor the two tween callbacks.
    virtual void initMessageWithParameters(std::function<std::string()> getVarValue, int priority,
                                           std::string headingStr, std::string contentStr, int autoTurnOffTime,
                                           ShowAnimationType animType, std::function<void()> tweenInComplete,
                                           std::function<void()> tweenOutComplete,
                                           std::function<void(bool)> returnAction);
    virtual void okButtonPressed();
    virtual void closeButtonPressed();

private:
    bool buttonsBound_ = false;
};
