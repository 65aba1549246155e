/*
 * Freezes the game on enable and leaves it to a coroutine to resume it.
 */
#include "sidegame/SecretModeAfterQuestPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SecretModeAfterQuestPanel::OnEnable() {
    engine::Time::SetTimeScale(0.0f);
    StartCoroutine(HideAfterReading());
}

engine::Coroutine SecretModeAfterQuestPanel::HideAfterReading() {
    // Must wait in real time: at time scale 0 a scaled wait would not end.
    co_await engine::WaitForSecondsRealtime(kShowSeconds);
    engine::Time::SetTimeScale(1.0f);
    gameObject().SetActive(false);
}
