/*
 * Runs one coroutine that steps once through a fixed table of texts and waits.
 */
#include "core/NewSplash.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void NewSplash::Start() { StartCoroutine(Animate()); }

engine::Coroutine NewSplash::Animate() {
    // The waits below use scaled time, so a time scale left at 0 would hold the first text.
    engine::Time::SetTimeScale(1.0f);
    struct Step {
        const char* text;
        float seconds;
    };
    static constexpr Step kSteps[] = {{"LOADING", 2.0f}, {"LOADING.", 2.0f}, {"LOADING..", 2.0f}, {"LOADING...", 1.0f}};
    for (const Step& step : kSteps) {
        if (timepassStrings) timepassStrings->text = step.text;
        co_await engine::WaitForSeconds(step.seconds);
    }
}
