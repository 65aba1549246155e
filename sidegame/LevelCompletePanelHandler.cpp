/*
 * Works out the level's earning as the panel opens, pays it at once and keeps it in coinEarned for
 * the doubled offer. GiveReward only shows that offer; the coins are added in ClaimReward. Opening
 * the panel again pays again and allows a new claim.
 */
#include "sidegame/LevelCompletePanelHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "services/Zorvanta.h"
#include "sidegame/DataManager.h"
#include "sidegame/GameManager.h"

namespace {
constexpr int kMissionCoins = 100;

void Show(const engine::Ref<engine::ui::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}
}  // namespace

void LevelCompletePanelHandler::OnEnable() {
    claimed_ = false;
    GameManager* level = GameManager::Instance();
    const int heads = level ? level->totalHeadShotsTaken : 0;
    int kills = level ? level->totalEnemies : 0;
    // Mode 2 counts only the enemies that are gone: 30 in total with 4 remaining gives 26 kills.
    if (level && level->GetCurrentSelectedModeNo() == 2) kills = level->totalEnemies - level->currentRemaingEnemies;
    // With 10 kills, 4 of them head shots, this gives 400 for heads and 6 * 50 = 300 for bodies.
    // The 100 mission coins bring the earning to 800.
    const int headCoins = heads * 100;
    const int bodyCoins = std::max(0, (kills - heads) * 50);
    Show(missions, kMissionCoins);
    Show(headShot, headCoins);
    Show(boyshot, bodyCoins);
    coinEarned = kMissionCoins + headCoins + bodyCoins;
    Show(total, coinEarned);
    DataManager::IncreaseCoins(coinEarned);
    engine::PlayerPrefs::Save();
    // Shows what the doubled offer is worth, not the player's balance.
    Show(coinsText, 2 * coinEarned);
    engine::Debug::Log("[sidegame] level complete pays " + std::to_string(coinEarned) + " coins");
}

void LevelCompletePanelHandler::WatchVideosToCoins() {
    Zorvanta* ads = Zorvanta::Instance();
    if (!ads || !ads->isRewardedVideoAvailable(Zorvanta::Placeholders::LevelComplete, true)) {
        if (rewardeNotAvailable) rewardeNotAvailable->SetActive(true);
        return;
    }
    ads->showRewardedVideoAds(Zorvanta::Placeholders::LevelComplete, "LevelComplete",
                              [self = engine::Ref<LevelCompletePanelHandler>(this)] {
                                  if (self) self->GiveReward();
                              });
    GiveReward();
}

void LevelCompletePanelHandler::GiveReward() {
    if (rewardedPanel) rewardedPanel->SetActive(true);
    Show(doubleCoins, 2 * coinEarned);
}

void LevelCompletePanelHandler::ClaimReward() {
    if (claimed_) {
        engine::Debug::Log("[sidegame] the doubled reward was already claimed");
        return;
    }
    // Set before the coins are added, so a repeated press stops at the check above.
    claimed_ = true;
    DataManager::IncreaseCoins(2 * coinEarned);
    engine::PlayerPrefs::Save();
}
