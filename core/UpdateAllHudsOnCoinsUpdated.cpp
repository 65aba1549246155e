/*
 * Coin texts are written from two sources: the stored preference on enable (0 when none is saved),
 * then the value carried by each refresh event. Enabling reads the preference again, which catches
 * changes missed while disabled.
 */
#include "core/UpdateAllHudsOnCoinsUpdated.h"

#include <string>

#include "core/HudPanelHandler.h"
#include "core/TQConstants.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"

void UpdateAllHudsOnCoinsUpdated::OnEnable() {
    Write(engine::PlayerPrefs::GetInt(TQConstants::COINS_PREF, 0));
    subscription_ = HudPanelHandler::coinsRefreshedEvent.Subscribe([this](int coins) { Write(coins); });
}

void UpdateAllHudsOnCoinsUpdated::OnDisable() { subscription_ = {}; }

void UpdateAllHudsOnCoinsUpdated::Write(int coins) {
    const std::string text = std::to_string(coins);
    for (const auto& t : coinsTextList)
        if (t) t->text = text;
}
