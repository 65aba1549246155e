/*
 * Runs the splash screen as one coroutine that starts the bar, waits, then loads the next scene
 * and changes the text line.
 */
#include "core/SplashScript.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/analytics/ByteBrew.h"

void SplashScript::Start() {
    StartCoroutine(LoadAfterPause());
    platform::bytebrew::ByteBrew::NewCustomEvent("SplashScene");
}

engine::Coroutine SplashScript::LoadAfterPause() {
    // Comes before the scaled wait below, which would never end if an earlier scene had left the
    // time scale at 0.
    engine::Time::SetTimeScale(1.0f);
    if (engine::ui::Image* fill = loadingFillImage.get()) {
        fill->SetFillAmount(0.0f);
        // The fill is linear, so when the 3 s wait ends the bar stands near 0.18 (0.8 * 3 / 13).
        engine::Tweens::FillAmount(*fill, kFillTarget, kFillSeconds).SetEase(engine::Ease::Linear).SetTarget(fill);
    }
    if (timepassStrings) timepassStrings->text = "MOBILISING  QUORVEX WARRIORS";
    co_await engine::WaitForSeconds(kWaitSeconds);
    if (!engine::SceneManager::HasScene(levelName)) {
        engine::Debug::LogError("[splash] no scene named '" + levelName + "' to load; set levelName on '" + name() + "'");
        co_return;
    }
    engine::SceneManager::LoadSceneAsync(levelName)->allowSceneActivation = true;
    if (timepassStrings) timepassStrings->text = "QUORVEX START";
}
