/*
 * Turns a newly opened sub-mode into a one-time announcement and keeps the selection in
 * DataManager. OnEnable consumes newModeUnlocked, moves selectedMode forward if a case matches,
 * and then goes through OnClick, so that the tiles and the next button are refreshed even when
 * nothing is new.
 */
#include "sidegame/ModeSelectionHandler.h"

#include "engine/core/GameObject.h"
#include "sidegame/DataManager.h"
#include "sidegame/ModeUIHandler.h"

void ModeSelectionHandler::OnEnable() {
    DataManager* data = DataManager::Instance();
    if (!data) return;
    if (data->newModeUnlocked) {
        engine::GameObject* panel = nullptr;
        if (data->selectedMode == 2) {
            panel = congratsSpecial.get();
            data->selectedMode = 3;
        } else if (*data->OpenCount(1) == 6) {
            panel = congratsZombie.get();
            data->selectedMode = 2;
        } else if (*data->OpenCount(0) == 6) {
            panel = congrats.get();
            data->selectedMode = 1;
        }
        if (panel) panel->SetActive(true);
        data->newModeUnlocked = false;
    }
    OnClick(data->selectedMode);
}

void ModeSelectionHandler::OnClick(int mode) {
    DataManager* data = DataManager::Instance();
    if (!data || mode < 0 || mode >= GameStaticDataContainer::kSubModes) return;
    data->selectedMode = mode;
    if (nextButton) nextButton->SetActive(!data->CheckModeLocked(mode));
    for (auto& tile : allModes) {
        if (!tile) continue;
        if (auto* ui = tile->GetComponent<ModeUIHandler>()) {
            ui->UpdateUI();
            if (ui->modeNumber == mode) ui->SetSelected();
        }
    }
}
