#pragma once
// The messages the game itself shows through the dispatcher, so their panels, texts and times live in one
// place. Each is skipped when no dispatcher is running. All use emphasis none, priority 0 and no result
// callback.
#include <string_view>

class GameMessages {
public:
    GameMessages() = delete;

    static constexpr const char* kTopPanel = "OnScreenMessageTop";
    static constexpr const char* kMidPanel = "OnScreenMessageMid";
    static constexpr const char* kCenterPanel = "OnScreenMessageCenter";

    // The hero or the driven car took damage: "Taking Damage!" at the top for 1 s.
    static void TakingDamage();
    // An enemy died: "Enemy Killed!" in the middle (or an idle panel of its type) for 1 s.
    static void EnemyKilled();
    // The hero respawned after failing a quest: "<quest> FAILED!" in the middle (or a fallback) for 1 s.
    static void QuestFailed(std::string_view questName);
    // No rewarded video was ready: the centre panel's content for 3 s.
    static void VideoAdNotAvailable();
};
