/*
 * Asks the ad service whether a rewarded video is ready and picks the panel from the answer. The
 * same question is asked again when the skip button is pressed, since the answer may have changed
 * while the panel was open.
 */
#include "sidegame/LevelFailPanelHandler.h"

#include "engine/core/GameObject.h"
#include "services/Zorvanta.h"
#include "sidegame/DataManager.h"
#include "sidegame/GamePlayUIHandler.h"

namespace {
bool VideoReady() {
    Zorvanta* ads = Zorvanta::Instance();
    return ads && ads->isRewardedVideoAvailable(Zorvanta::Placeholders::GamePlay, true);
}
}  // namespace

void LevelFailPanelHandler::OnEnable() {
    // Asked once for both lines, so the two panels can't both be switched on here.
    const bool ready = VideoReady();
    if (stuck) stuck->SetActive(ready);
    if (failed) failed->SetActive(!ready);
}

void LevelFailPanelHandler::SkipLevelButton() {
    if (VideoReady()) {
        Zorvanta::Instance()->showRewardedVideoAds(Zorvanta::Placeholders::GamePlay, "GamePlay", {});
        if (DataManager* data = DataManager::Instance()) data->NextLevelUnlock();
    }
    if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) ui->NextLevel();
}

void LevelFailPanelHandler::EnableFailedPanel() {
    if (stuck) stuck->SetActive(false);
    if (failed) failed->SetActive(true);
}
