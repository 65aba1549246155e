/*
 * Shows the panel's buttons at once when no ad is available, and otherwise lets the AdScreen
 * coroutine reveal them after its countdown.
 */
#include "services/LevelComplete.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "services/CustomAdsManager.h"

void LevelComplete::OnEnable() {
    if (CustomAdsManager::IsLevelCompleteAdAvailable()) {
        StartCoroutine(AdScreen());
        return;
    }
    if (Ad) Ad->SetActive(false);
    if (Buttons) Buttons->SetActive(true);
}

engine::Coroutine LevelComplete::AdScreen() {
    if (Ad) Ad->SetActive(true);
    for (int n = 3; n >= 1; --n) {
        if (AdText) AdText->text = "Showing Ad After: " + std::to_string(n);
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
    // A missing "CurrentLevel" reads as 0, which is even, so no ad is asked for; level 3 gives 3 %
    // 2 = 1 and asks.
    if (engine::PlayerPrefs::GetInt("CurrentLevel", 0) % 2 != 0) CustomAdsManager::ShowGPEndAd();
    if (Ad) Ad->SetActive(false);
    co_await engine::WaitForSecondsRealtime(1.5f);
    if (Buttons) Buttons->SetActive(true);
    co_await engine::WaitForSecondsRealtime(0.5f);
}
