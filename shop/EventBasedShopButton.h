#pragma once
// A guided button of the shop lesson. Each one, when it starts, grants the lesson's coins (20000) once, through
// the coins manager and only while the lesson is not complete (`lessonCompleteKey` is not 1); a key left empty
// grants nothing. Its click raises `btnClickedEvent(btnType, delay)` for the shop and the lesson.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

enum class ShopEventBtnType { OPEN = 0, MAIN = 1, SUBCATEGORY = 2, CONTINUE = 3, BUY = 4, NONE = 5 };

class EventBasedShopButton : public engine::MonoBehaviour {
public:
    static constexpr int kLessonCoins = 20000;
    static inline engine::Event<ShopEventBtnType, float> btnClickedEvent;

    bool useDelayForNextStep = false;
    float delay = 3.0f;
    ShopEventBtnType btnType = ShopEventBtnType::NONE;
    std::string lessonCompleteKey;

    void Start() override;
    void Click();

private:
    bool granted_ = false;
};
