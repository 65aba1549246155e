#include "sidegame/GameManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "sidegame/DataManager.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/GunHanddle.h"

void GameManager::Awake() {
    if (!instance) instance = this;
    totalHeadShotsTaken = 0;
    gameStarted = false;
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(0.02f);
    dump_ = std::make_unique<engine::DumpSection>("sideGameLevel", [this] {
        return nlohmann::json{{"gameStarted", gameStarted},
                              {"isCompleted", isCompleted},
                              {"levelFailed", failed_},
                              {"currentRemaingEnemies", currentRemaingEnemies},
                              {"totalHeadShotsTaken", totalHeadShotsTaken}};
    });
}

void GameManager::Start() {
    if (startLevelOnStart) StartLevel();
}

void GameManager::OnDestroy() { dump_.reset(); }

int GameManager::GetCurrentSelectedLevelNo() const {
    if (DataManager* data = DataManager::Instance()) return data->currentLevelSelected;
    return levelNoToStartForTesting;
}

int GameManager::GetCurrentSelectedModeNo() const {
    if (DataManager* data = DataManager::Instance()) return data->selectedMode;
    return modeNoToStartForTesting;
}

void GameManager::StartLevel() {
    if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) ui->StartGame();
    if (GunHanddle* handle = engine::FindObjectOfType<GunHanddle>()) handle->SwithGunOnLevelStart();
    gameStarted = true;
    gameStartedEvent.Invoke();
}

void GameManager::LevelFail() {
    isCompleted = true;
    failed_ = true;
    engine::Debug::Log("[sidegame] level failed");
    if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) ui->LevelFail();
}

void GameManager::RemovethisOffScreen(engine::Component* indicator) {
    if (indicator) engine::Destroy(indicator);
}
