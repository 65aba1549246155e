#pragma once
// The city's ad-break panel, which the scene manager activates after each stretch of counted open-world play.
// It pauses the game (time scale 0), counts down on real time ("Ad break in 3"), then asks the ad layer for
// an interstitial; play goes on when the ad closes, at once when no ad shows (no ad layer, offline), or when
// the player closes the panel. Closing hands back through `LocalGameManager::ResumeGameAfterAd`.
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace content::services {

class AdBreakCountdown : public engine::MonoBehaviour {
public:
    int countdownSeconds = 3;
    engine::Ref<engine::ui::Text> countdownText;

    void OnEnable() override;
    // Bound to the panel's close button; also the ad's close callback.
    void Close();

    int breaksShown() const { return breaksShown_; }

private:
    engine::Coroutine Countdown();
    bool open_ = false;
    int breaksShown_ = 0;
};

}  // namespace content::services
