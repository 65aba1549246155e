#pragma once
// The coins display of the permanent UI panel, and the place where coins are credited: `refreshView` stores
// the new balance in "CurrentCoins" and saves at once, announces it through `coinsRefreshedEvent`, and then
// counts the shown number up to it over `duration` seconds of real time (it keeps counting while paused).
// Additions of 5 coins or fewer, and every deduction, show the new balance at once.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class HudPanelHandler : public engine::MonoBehaviour {
public:
    // Raised with every new balance.
    static inline engine::Event<int> coinsRefreshedEvent;
    // A count-up stops this close to its target and snaps the rest.
    static constexpr int kSnapDistance = 5;

    engine::Ref<engine::ui::Text> coinText;
    // Taken from coinText's object when the display wakes; enabled only while counting.
    engine::Ref<engine::Animator> coinsAnimator;
    engine::Ref<engine::ui::Image> powerPanelFiller;
    bool canLerpScore = false;
    int currentCoins = 0;
    int coinsTo = 0;
    float lerp = 0.0f;
    float duration = 1.5f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // `addition` may be negative. `playCoinCounter` has no effect.
    void refreshView(int addition, bool playCoinCounter);
    // Shows the stored balance at once and announces it.
    void hardRefresh();

private:
    void Show(int coins);
    void SetCounting(bool counting);

    bool counterSoundOn_ = false;
};
