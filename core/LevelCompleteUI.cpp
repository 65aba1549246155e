/*
 * Runs the result screen from the moment it is enabled. OnEnable writes the failed figures at once
 * and starts Reveal, which brings in title, score lines and buttons step by step and credits the
 * total last; on a passed level Stars runs beside it. The failure flag and mission times come from
 * LocalGameManager. totalCoins carries the sum from Reveal to the later DoubleRoutine, so doubling
 * relies on a result having been worked out first.
 */
#include "core/LevelCompleteUI.h"

#include <string>

#include "core/GlobalGameManager.h"
#include "core/GlobalGiftManager.h"
#include "core/GlobalSoundManager.h"
#include "core/LocalGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "services/CustomAdsManager.h"
#include "services/Zorvanta.h"

namespace {

// Pauses between the reveal's steps. Counted from its start, the score lines come at 1.5 seconds,
// the buttons at 1.75 and the credit at 4.25.
constexpr float kTitleSeconds = 1.5f;
constexpr float kScoreSeconds = 0.25f;
constexpr float kButtonsSeconds = 0.5f;
constexpr float kHoldSeconds = 1.0f;
constexpr float kStarSeconds = 0.5f;
constexpr float kDoubleCoinsSeconds = 1.0f;

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void CreditCoins(int coins) {
    if (GlobalGameManager* global = Singleton<GlobalGameManager>::Instance())
        global->addToCoins(coins, false);
    else
        engine::Debug::LogWarning("[gameplay] LevelCompleteUI: no global game manager, " + std::to_string(coins) +
                                  " coins not credited");
}

}  // namespace

int LevelCompleteUI::TimeCoins(float startingTime, float endingTime) {
    // The cast drops the fraction: from 10.0 to 72.9 is 62 whole seconds and pays 310 coins. An
    // end time before the start gives 0.
    const int seconds = static_cast<int>(endingTime - startingTime);
    return seconds > 0 ? seconds * kCoinsPerSecond : 0;
}

void LevelCompleteUI::OnEnable() {
    LocalGameManager* manager = LocalGameManager::instance.get();
    if (!manager) {
        engine::Debug::LogError("[gameplay] LevelCompleteUI: no scene manager; the result screen shows nothing");
        return;
    }
    manager->UpdateLevelCompleteObjects(true);
    const bool failed = manager->isLevelFailed;
    // A failed level has its figures in place before the reveal, which later writes them again by
    // the same formula. A passed level gets its figures only in Reveal.
    if (failed) {
        SetText(titleBG, kFailedTitle);
        SetActive(nextButton, false);
        const int timeCoins = TimeCoins(manager->startingTime, manager->endingTime);
        SetText(time, std::to_string(timeCoins));
        SetText(level, "0");
        SetText(rewarde, "0");
        totalCoins = timeCoins;
        SetText(totalCoins_C, std::to_string(totalCoins));
    }
    SetText(total, "0");
    // Enabling the panel again restarts the sequence. Without these stops two reveals would run
    // side by side. The names must match those given to StartCoroutine.
    StopCoroutine("Reveal");
    StopCoroutine("Stars");
    StartCoroutine("Reveal", Reveal(failed));
}

engine::Coroutine LevelCompleteUI::Reveal(bool failed) {
    if (GlobalSoundManager* sound = Singleton<GlobalSoundManager>::Instance())
        sound->playThisEffect(sound->completeText);
    if (titleText) {
        titleText->gameObject().SetActive(true);
        if (failed) titleText->text = kFailedTitle;
    }
    // Started as a coroutine of its own so that the stars appear during the title pause instead of
    // lengthening the sequence.
    if (!failed) StartCoroutine("Stars", Stars());
    co_await engine::WaitForSecondsRealtime(kTitleSeconds);

    // Fetched again because the manager may have gone during the pause. Without one both times are
    // 0, and so are the time coins.
    LocalGameManager* manager = LocalGameManager::instance.get();
    // The failure flag and both times identify a result. The times are plain copies, so exact
    // float comparison recognises an unchanged result.
    const ResultKey key{failed, manager ? manager->startingTime : 0.0f, manager ? manager->endingTime : 0.0f};
    const int timeCoins = TimeCoins(key.start, key.end);
    const int levelBonus = failed ? 0 : kLevelBonus;
    const int rewardBonus = failed ? 0 : kRewardBonus;
    if (manager) {
        manager->totalEnemiesKilled = 0;
        manager->totalCarsDestroyed = 0;
    }
    // A passed mission of 62 seconds gives 310 + 500 + 600 = 1410; the same time on a failed one
    // gives 310.
    totalCoins = timeCoins + levelBonus + rewardBonus;
    SetText(time, std::to_string(timeCoins));
    SetText(level, std::to_string(levelBonus));
    SetText(rewarde, std::to_string(rewardBonus));
    SetText(totalCoins_C, std::to_string(totalCoins));
    co_await engine::WaitForSecondsRealtime(kScoreSeconds);

    SetActive(buttons, true);
    co_await engine::WaitForSecondsRealtime(kButtonsSeconds);
    co_await engine::WaitForSecondsRealtime(kHoldSeconds);
    co_await engine::WaitForSecondsRealtime(kHoldSeconds);

    // Readiness is tested once, at this point; a video that loads later does not start the
    // animation during this reveal.
    if (CustomAdsManager::isRewardedVideoLoaded() && doubleCoins)
        if (auto* animator = doubleCoins->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    if (Zorvanta* ads = Zorvanta::Instance()) ads->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");
    // One credit per result: showing the same result's panel again must not pay it twice.
    if (credited_ && creditedKey_ == key) co_return;
    // Recorded only now, together with the credit, so a reveal stopped earlier leaves the result
    // unpaid and the next run can still pay it.
    credited_ = true;
    creditedKey_ = key;
    CreditCoins(totalCoins);
}

engine::Coroutine LevelCompleteUI::Stars() {
    // The pause comes before each star, putting them at 0.5, 1.0 and 1.5 seconds. An unset entry
    // still takes its half second.
    for (auto& star : stars) {
        co_await engine::WaitForSecondsRealtime(kStarSeconds);
        SetActive(star, true);
    }
}

void LevelCompleteUI::homeButtonPressed() {
    if (LocalGameManager::instance) LocalGameManager::instance->OnBack();
}

void LevelCompleteUI::retryPressed() {
    if (LocalGameManager::instance) LocalGameManager::instance->Reset();
}

void LevelCompleteUI::continuePressed() {
    if (LocalGameManager::instance) LocalGameManager::instance->StartMissionDelay();
}

void LevelCompleteUI::DoubleCoinsViedoClick() {
    // Tested again at the click, since a video may have come or gone since the reveal. This
    // handler credits no coins itself.
    if (!CustomAdsManager::isRewardedVideoLoaded()) return;
    if (GlobalGiftManager* gifts = Singleton<GlobalGiftManager>::Instance())
        gifts->initGiftSystemAndGiveGift(1, false, nullptr);
}

void LevelCompleteUI::DoubleTheCoins() { StartCoroutine(DoubleRoutine()); }

engine::Coroutine LevelCompleteUI::DoubleRoutine() {
    co_await engine::WaitForSecondsRealtime(kDoubleCoinsSeconds);
    SetActive(doubleCoinsPanel, false);
    // Adds the total a second time, on top of Reveal's credit: a result of 1410 comes to 2820
    // altogether.
    CreditCoins(totalCoins);
}
