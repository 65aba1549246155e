#pragma once
// The persistent gift popup: the gift grows in (1 s, unscaled), the player claims or closes it; a claim counts
// 3 s down (unscaled) and then asks for a rewarded video, whose reward pays 100 coins. Without a ready video
// the player is told so and gets nothing.
//
// The clean-up hides the panel of the gift that was shown (the index is reset for the video only afterwards).
// A gift index outside `giftPanels` is clamped to the panels (with a warning); with no panels it is 0.
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Canvas;
class Image;
class Text;
}  // namespace engine::ui

class GlobalGiftManager : public Singleton<GlobalGiftManager> {
public:
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr float kGrowScale = 1.5f;
    static constexpr float kTimerSeconds = 3.0f;
    static constexpr int kGiftCoins = 100;
    static constexpr const char* kNoVideoMessage = "VIDEO AD NOT AVAILABLE PLEASE TRY AGAIN.";

    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::ui::Image> giftImage;
    engine::Ref<engine::GameObject> canvas;
    std::vector<engine::Ref<engine::GameObject>> giftPanels;
    engine::Ref<engine::GameObject> giftClaimText, giftClaimButton, closeButton, timerPanel;
    int currentGiftIndex = 0;
    bool startTimer = false;
    float timerValue = kTimerSeconds;
    bool returnValue = false;
    std::function<void(bool)> returnAction;

    void OnApplicationQuitCallback() override {}
    void OnEnableCallback() override {}
    void Update() override;

    void initGiftSystemAndGiveGift(int giftIndex, bool randomGift, std::function<void(bool)> returnFunc);
    void claimButtonPressed();
    void closeButtonPressed();
    void giveAppropriateReward();

private:
    void CleanUp();
    void OfferGift();
    static void SetActive(const engine::Ref<engine::GameObject>& go, bool active);
};
