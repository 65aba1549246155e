/*
 * Start launches one coroutine that steps through the configured lines, then hands the same text
 * to a linear tween.
 */
#include "core/LoadingSmoothSceneScript.h"

#include <cmath>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void LoadingSmoothSceneScript::Start() { StartCoroutine(ShowTexts()); }

engine::Coroutine LoadingSmoothSceneScript::ShowTexts() {
    for (const std::string& line : loadingTexts) {
        if (loadingText) loadingText->text = line;
        co_await engine::WaitForSeconds(kSecondsPerText);
    }
    engine::ui::Text* text = loadingText.get();
    if (!text) co_return;
    // Types "100" one character at a time over the tween, replacing what the text showed.
    static const std::string kFull = "100";
    // The coroutine ends right after creating the tween, so the value lives in a shared pointer
    // that both lambdas keep alive.
    auto shown = std::make_shared<float>(0.0f);
    engine::Ref<engine::ui::Text> target(text);
    engine::Tweens::To([shown] { return *shown; },
                       [shown, target](float v) {
                           *shown = v;
                           if (!target) return;
                           // v runs from 0 to 1: at 0.5 the product is 1.5 and "1" shows, at 0.7
                           // it is 2.1 and "10" shows.
                           const auto count = static_cast<std::size_t>(std::floor(v * static_cast<float>(kFull.size())));
                           target->text = kFull.substr(0, count);
                       },
                       1.0f, kTypeSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(text);
}
