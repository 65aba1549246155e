/*
 * Records the prompt as offered when it opens and hides it on either answer.
 */
#include "sidegame/RateUsPanelGamePlay.h"

#include "core/StoreLinks.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

void RateUsPanelGamePlay::OnEnable() {
    engine::PlayerPrefs::SetInt("rate_us", 1);
    // Written out at once, so the mark does not depend on a later save.
    engine::PlayerPrefs::Save();
}

void RateUsPanelGamePlay::RateUs() {
    StoreLinks::Open(StoreLinks::kRateUs);
    gameObject().SetActive(false);
}

void RateUsPanelGamePlay::Later() { gameObject().SetActive(false); }
