/*
 * Flips the stored setting between 0 and 1, then draws the tick from the stored value, not from
 * the click.
 */
#include "sidegame/AutoFireUIHandler.h"

#include "engine/core/GameObject.h"
#include "sidegame/DataManager.h"

void AutoFireUIHandler::OnClick() {
    if (!DataManager::Instance()) return;
    DataManager::UpdatAutoFire(DataManager::IsAutoFire() ? 0 : 1);
    Redraw();
}

void AutoFireUIHandler::Redraw() {
    if (tickUI) tickUI->SetActive(DataManager::IsAutoFire());
}
