/*
 * Switches its own object off on enabling while the quest flag is 0 or missing.
 */
#include "core/NewVehicleCheck.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

void NewVehicleCheck::OnEnable() {
    if (engine::PlayerPrefs::GetInt(kIntroQuestPref, 0) == 0) gameObject().SetActive(false);
}
