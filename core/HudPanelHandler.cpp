#include "core/HudPanelHandler.h"

#include "core/TQConstants.h"
#include "engine/storage/PlayerPrefs.h"

void HudPanelHandler::refreshView(int addition, bool /*playCoinCounter*/) {
    const int stored = engine::PlayerPrefs::GetInt(TQConstants::COINS_PREF, 0);
    const int coinsTo = stored + addition;
    // Written and saved before anything is shown, so a scene change or quit loses nothing.
    engine::PlayerPrefs::SetInt(TQConstants::COINS_PREF, coinsTo);
    engine::PlayerPrefs::Save();
    if (coinsRefreshedEvent.HasSubscribers()) coinsRefreshedEvent.Raise(coinsTo);
}
