#pragma once
// Animator parameter names of the humanoid enemies, and a few panel names kept beside them.
struct KelConstantManager {
    KelConstantManager() = delete;

    static constexpr const char* idle = "idle";
    static constexpr const char* walk = "walk";
    static constexpr const char* shoot = "shoot";
    static constexpr const char* dead = "dead";
    static constexpr const char* gamePlay = "GamePlay";
    static constexpr const char* pause = "Pause";
    static constexpr const char* levelFail = "LevelFail";
    static constexpr const char* levelComplete = "LevelComplete";
    static constexpr const char* rewardedVideoPanel = "RewardedVideo";
};
