/*
 * Switches a tile's lock and selected images; UpdateUI clears the selected mark, so SetSelected
 * has to come after it.
 */
#include "sidegame/ModeUIHandler.h"

#include "engine/core/GameObject.h"
#include "sidegame/DataManager.h"

void ModeUIHandler::UpdateUI() {
    if (selectedImage) selectedImage->SetActive(false);
    DataManager* data = DataManager::Instance();
    if (lockImage && data) lockImage->SetActive(data->CheckModeLocked(modeNumber));
}

void ModeUIHandler::SetSelected() {
    if (selectedImage) selectedImage->SetActive(true);
}
