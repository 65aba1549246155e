#pragma once
// The city scene's end-of-level screen. Each time its panel is shown it hides the gameplay canvases, reveals
// title, stars, score lines and buttons on real time (so it runs while paused), asks for an interstitial and
// credits the coins. A failed level reads "LEVEL FAILED", shows no stars, hides the next button and counts only
// the time coins.
//
// Choices recorded here:
// - The coins of one result are credited once, however often the panel is shown; the result changes (and is
//   credited again) only after the scene manager's failure state or mission times change.
// - Time coins are never negative: a failure before any mission's points were collected shows and credits 0.
#include <array>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class LevelCompleteUI : public engine::MonoBehaviour {
public:
    static constexpr int kCoinsPerSecond = 5;
    static constexpr int kLevelBonus = 500;
    static constexpr int kRewardBonus = 600;
    static constexpr const char* kFailedTitle = "LEVEL FAILED";

    engine::Ref<engine::ui::Text> total;
    engine::Ref<engine::ui::Text> titleBG;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::GameObject> doubleCoins;
    engine::Ref<engine::GameObject> doubleCoinsPanel;
    engine::Ref<engine::GameObject> nextButton;
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    engine::Ref<engine::GameObject> buttons;
    engine::Ref<engine::ui::Text> time;
    engine::Ref<engine::ui::Text> level;
    engine::Ref<engine::ui::Text> rewarde;
    engine::Ref<engine::ui::Text> totalCoins_C;
    int totalCoins = 0;

    void OnEnable() override;

    void homeButtonPressed();
    void retryPressed();
    void continuePressed();
    void DoubleCoinsViedoClick();
    void DoubleTheCoins();

    // Whole seconds of the registered mission times 5, never below 0.
    static int TimeCoins(float startingTime, float endingTime);
    // Whether this result's coins have been credited.
    bool resultCredited() const { return credited_; }

private:
    engine::Coroutine Reveal(bool failed);
    engine::Coroutine Stars();
    engine::Coroutine DoubleRoutine();
    struct ResultKey {
        bool failed = false;
        float start = 0.0f;
        float end = 0.0f;
        bool operator==(const ResultKey&) const = default;
    };
    bool credited_ = false;
    ResultKey creditedKey_;
};
