#pragma once
// Shows short on-screen messages in the panels laid out under it. A message names its panel; the named panel
// takes it when idle or when the message's priority number is not larger than the one showing (a smaller
// number wins, equal ones replace each other). With fallback, a busy panel hands the message to the first
// idle panel of the same message type instead. Nothing is queued.
//
// Choices worth knowing:
// - Panels register once, when the dispatcher starts: every KELUIPanel under its object, inactive ones
//   included, in hierarchy order, under its object's name. A second panel under a name already taken is
//   logged and left out; the first keeps the name and the others still register.
// - `Instance()` is the dispatcher that woke last; none once it is destroyed. Callers skip their message then.
// - Heading and content may be empty (absent); "%=" in them is replaced every frame by replaceFunc's text.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/KELUITypes.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class KELUIPanel;

class KelMessagingSystem : public engine::MonoBehaviour {
public:
    using ValueFunc = std::function<std::string()>;
    using ResultFunc = std::function<void(bool)>;

    static KelMessagingSystem* Instance() { return instance_.get(); }

    engine::Ref<engine::GameObject> masterCanvas;
    // Registration order is kept: fallback walks it.
    std::vector<std::pair<std::string, engine::Ref<KELUIPanel>>> KELUIPanelDictionary;
    std::chrono::system_clock::time_point timeStamp;

    void showPanel(std::string_view messageObjectNameKey, ValueFunc replaceFunc, std::string header,
                   std::string content, int turnOffTime, ShowAnimationType animType, ResultFunc actionCallBack,
                   int priority, bool blockTouches);
    bool showPanelWithFallBack(std::string_view messageObjectNameKey, ValueFunc replaceFunc, std::string header,
                               std::string content, int turnOffTime, ShowAnimationType animType,
                               ResultFunc actionCallBack, int priority, bool blockTouches);
    KELUIPanel* checkPanelAndReturnFallBack(std::string_view key) const;
    KELUIPanel* getFreePanelOfType(KELUIMessageType typeOfPanelToGet) const;
    // Does nothing; kept for the scene manager's call before it loads another scene.
    void forceResetAllPanels() {}
    // Demonstration: four messages, the last one repeated every half second for as long as this lives.
    void testFunc();

    // The panel registered under a name, or null.
    KELUIPanel* FindPanel(std::string_view key) const;

    void Awake() override;
    void Start() override;

private:
    static void Deliver(KELUIPanel& panel, ValueFunc replaceFunc, std::string header, std::string content,
                        int turnOffTime, ShowAnimationType animType, ResultFunc actionCallBack, int priority);
    engine::Coroutine OfferCountdown();

    static inline engine::Ref<KelMessagingSystem> instance_;
};
