#pragma once
// The HUD states `UIManager::UIHandler` switches between; one end-of-play panel shows at a time.
enum class UIState {
    pause = 0,
    gamePlay = 1,
    levelComplete = 2,
    levelFail = 3,
    rewardedVideo = 4,
    resume = 5,
    rateUS = 6
};
