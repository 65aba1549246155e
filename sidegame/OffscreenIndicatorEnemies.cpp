/*
 * Passes its transform and indicatorRef to the current GameManager on enable, if there is one.
 */
#include "sidegame/OffscreenIndicatorEnemies.h"

#include "sidegame/GameManager.h"

void OffscreenIndicatorEnemies::OnEnable() {
    if (GameManager* level = GameManager::Instance()) level->AddToIndicator(&transform(), indicatorRef);
}
