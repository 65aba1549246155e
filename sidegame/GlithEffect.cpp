/*
 * Runs an endless two-layer flash as one coroutine that lives from enable to disable.
 */
#include "sidegame/GlithEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void GlithEffect::Set(bool redOn, bool blackOn) {
    if (red) red->SetActive(redOn);
    if (black) black->SetActive(blackOn);
}

void GlithEffect::OnEnable() { StartCoroutine("Glitch", Run()); }

// Stopping can fall in the middle of a flash, so the layers have to be switched off here.
void GlithEffect::OnDisable() {
    StopAllCoroutines();
    Set(false, false);
}

engine::Coroutine GlithEffect::Run() {
    float wait = 1.5f;
    while (true) {
        co_await engine::WaitForSeconds(wait);
        ++flashes_;
        for (int step = 0; step < 4; ++step) {
            // Even steps show red, odd steps black.
            Set(step % 2 == 0, step % 2 == 1);
            co_await engine::WaitForSeconds(0.05f);
        }
        co_await nullptr;
        Set(false, false);
        wait = engine::Random::Range(2.0f, 4.0f);
    }
}
