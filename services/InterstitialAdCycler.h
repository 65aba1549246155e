#pragma once
// An endless cycle of announced interstitials: one period (the layer's `AdBreakTimer`) after the start, and a
// period after each cycle ended, an "Ad Coming in: " countdown runs in real time; cycles 1 and 4 then open the
// watch-or-skip panel with the game frozen, cycles 2 and 3 ask for the interstitial at once.
//
// Choice recorded here: a panel still open 5 s after it opened is only logged; disabled while its panel is
// open, the cycler closes it and gives the game its time scale back.
// Mended: the countdown runs in real time with the game going, so the scene's own ad break (or the ad timer)
// may freeze the game under it; the panel or the ad then waits for that freeze to end, so closing one never
// unfreezes the game under the other.
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class InterstitialAdCycler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> countdownPanel;
    engine::Ref<engine::ui::Text> countdownText;
    engine::Ref<engine::GameObject> adPanel;
    int adCycleCount = 1;
    float adDelayTime = 60.0f;
    // Read by the intro call of the side quests.
    static inline bool IsAdPanelOpen = false;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowAdPanel();
    void CloseAdPanel();
    void OnWatchAdButtonPressed();
    void OnSkipButtonPressed();

private:
    engine::Coroutine Cycle();
    engine::Coroutine IgnoredPanel();
    engine::CoroutineHandle cycle_, ignored_;
};
