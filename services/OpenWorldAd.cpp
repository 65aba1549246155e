/*
 * Runs one endless coroutine, begun in Start, that awaits Announcement inside its loop, so the
 * next step begins only once the countdown and any wait for a frozen game are over. interCount
 * ties the announcement to the choice panel, whose watch button asks for the interstitial and
 * advances the count. currentVoice carries a paused quest voice from the pause to the resume after
 * the countdown.
 */
#include "services/OpenWorldAd.h"

#include "core/GlobalGameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "platform/analytics/ByteBrew.h"
#include "quests/QuestsManager.h"
#include "services/FirebaseManager.h"
#include "services/Zorvanta.h"

namespace {
bool Online() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }
void RefreshRemote() { platform::bytebrew::ByteBrew::LoadRemoteConfigs(); }
}  // namespace

void OpenWorldAd::Start() {
    RefreshRemote();
    interCount = 0;
    FirebaseManager::Instance().logEvent("OpenWorldStarted");
    platform::bytebrew::ByteBrew::NewCustomEvent("OpenWorldStarted");
    if (textbg) textbg->SetActive(false);
    if (adChoicePanel) adChoicePanel->SetActive(false);
    StartCoroutine(CheckRoutine());
}

engine::Coroutine OpenWorldAd::CheckRoutine() {
    timer = 0;
    for (;;) {
        co_await engine::WaitUntil([] { return Online(); });
        co_await engine::WaitForSeconds(30.0f);
        // timer counts steps in tens, not seconds: the first 30 s step makes it 10 and loops
        // again, the second makes it 20, which passes the check and is then reset.
        timer += 10;
        RefreshRemote();
        if (timer < 20) continue;
        engine::PlayerPrefs::SetInt("Adnumber", engine::PlayerPrefs::GetInt("Adnumber", 0) + 1);
        timer = 0;
        co_await Announcement();
    }
}

void OpenWorldAd::PauseQuestVoices() {
    QuestsManager* quests = QuestsManager::Instance.get();
    if (!quests) return;
    for (const auto& voice : quests->callerVoiceSources)
        if (voice && voice->isPlaying()) {
            voice->Pause();
            currentVoice = voice;
        }
    if (!quests->playerVoiceSources.empty()) {
        const auto& voice = quests->playerVoiceSources.front();
        if (voice && voice->isPlaying()) {
            voice->Pause();
            currentVoice = voice;
        }
    }
}

engine::Coroutine OpenWorldAd::Announcement() {
    PauseQuestVoices();
    co_await engine::NextFrame{};
    if (textbg) textbg->SetActive(true);
    for (int n = 3; n >= 1; --n) {
        if (AdsText) AdsText->text = msgString + " " + std::to_string(n) + " " + timeString;
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
    co_await engine::WaitUntil([] { return engine::Time::timeScale() > 0.0f; });
    if (currentVoice) currentVoice->UnPause();
    // At 0 the panel comes up and its watch button makes the count 1; the next two announcements
    // ask for interstitials (1 to 2, 2 to 3), and 3 brings the panel back. If the button is not
    // used the count stays, so the panel returns next time.
    if (interCount != 0 && interCount % 3 != 0) {
        engine::Time::SetTimeScale(1.0f);
        if (Zorvanta* layer = Zorvanta::Instance()) layer->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");
        ++interCount;
    } else if (adChoicePanel) {
        adChoicePanel->SetActive(true);
    }
    if (textbg) textbg->SetActive(false);
}

void OpenWorldAd::ShowInterstitialOpenWorldAd() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");
    ++interCount;
    if (adChoicePanel) adChoicePanel->SetActive(false);
}

void OpenWorldAd::Reward() {
    // The saved balance grows even when no game manager exists, for example from 200 to 700.
    engine::PlayerPrefs::SetInt("GameCurrency", engine::PlayerPrefs::GetInt("GameCurrency", 0) + kReward);
    if (GlobalGameManager* game = GlobalGameManager::Instance()) game->addToCoins(kReward, true);
}
