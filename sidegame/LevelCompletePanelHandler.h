#pragma once
// The level-complete panel: the mission, head-shot and body-shot coins are stored as the panel opens, and a
// rewarded video offers twice the level's earning once more.
//
// Choices recorded here:
// - In the zombie mode the body shots are the level's kills over all waves (`totalEnemies` -
//   `currentRemaingEnemies`) less the head shots, and body-shot coins never go below 0.
// - The doubled reward is paid once per level complete: a second claim pays nothing and `coinEarned` stays
//   the level's earning (800 earned makes 2400 in all).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class LevelCompletePanelHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> missions, headShot, boyshot, total, doubleCoins, coinsText;
    int coinEarned = 0;
    engine::Ref<engine::GameObject> rewardedPanel, rewardeNotAvailable;

    void OnEnable() override;
    void WatchVideosToCoins();
    void GiveReward();
    void ClaimReward();
    bool claimed() const { return claimed_; }

private:
    bool claimed_ = false;
};
