/*
 * Runs the menu as a set of screens of which Show leaves at most one on. Start chooses the first
 * screen from what DataManager says about the player's return, then restores coins, volume and
 * music. Choosing a mission leads through StartGameMissionSelection, with a possible offer in
 * between, to StartLoading and the Loading coroutine. Update follows that load and refreshes the
 * coin texts. Settings and coins live in PlayerPrefs, so they carry over between scenes.
 */
#include "sidegame/MainMenu.h"

#include <cmath>

#include "core/GlobalSoundManager.h"
#include "core/StoreLinks.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/Zorvanta.h"
#include "sidegame/DataManager.h"
#include "sidegame/SniperConstants.h"
#include "sidegame/SniperSoundManager.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kSound = "Sound";
constexpr const char* kGunUnlockPopup = "GunUnlockPopup";
}  // namespace

engine::GameObject* MainMenu::MissionList(int subMode) const {
    switch (subMode) {
        case 0: return levelSelection.get();
        case 1: return levelSelectionAirport.get();
        case 2: return levelSelectionZombie.get();
        case 3: return levelSelectionSpecialMode.get();
        default: return nullptr;
    }
}

void MainMenu::Start() {
    if (auto* sounds = GlobalSoundManager::Instance()) {
        // Takes the source on the last child, so the order of children under the sound manager
        // matters.
        const auto& t = sounds->transform();
        if (t.childCount() > 0)
            if (auto* source = t.GetChild(t.childCount() - 1)->gameObject().GetComponent<engine::AudioSource>())
                source->volume = 0.8f;
    }
    // A scene left while paused would otherwise keep the menu's scaled time stopped.
    engine::Time::SetTimeScale(1.0f);

    DataManager* data = DataManager::Instance();
    if (data && data->showLevelSelection) {
        // The request is used up here, so the next plain start opens the main screen. This path
        // also skips the ad on the mission list.
        data->showLevelSelection = false;
        showLevelSelectionAd = false;
        // The unlock flag alone isn't enough: mode 0 or 1 must also stand at exactly 6. Counts of
        // 6 and 3 open the chooser, 7 and 3 don't.
        const bool newMode = data->newModeUnlocked && (*data->OpenCount(1) == 6 || *data->OpenCount(0) == 6);
        if (newMode || data->selectedMode == 2)
            ShowModeSelection();
        else
            ShowLevelection();
    } else {
        ShowMainMenu();
        // Arms one ad for the first visit to a mission list; ShowLevelection clears it again.
        showLevelSelectionAd = true;
    }

    const int read = PlayerPrefs::GetInt(SniperConstants::coins, 100);
    engine::Debug::Log("[sniper] coins " + std::to_string(read));
    if (!PlayerPrefs::HasKey(SniperConstants::coins)) PlayerPrefs::SetInt(SniperConstants::coins, 0);
    WriteCoins();

    if (!PlayerPrefs::HasKey(kSound)) PlayerPrefs::SetFloat(kSound, 1.0f);
    const float volume = PlayerPrefs::GetFloat(kSound, 1.0f);
    // Set without a notification, so restoring the saved value doesn't count as the player moving
    // the slider.
    if (soundSliderValue) soundSliderValue->SetValueWithoutNotify(volume);
    engine::AudioListener::SetVolume(soundSliderValue ? soundSliderValue->value() : volume);

    // Skipped when the menu music is already the current clip, so it isn't started over.
    if (auto* sniper = SniperSoundManager::Instance.get(); sniper && sniper->soundSource &&
                                                           sniper->soundSource->clip != sniper->mmSound)
        sniper->PlayMusic(sniper->mmSound);
}

void MainMenu::Update() {
    WriteCoins();
    // load_ stays null while the tips are showing, so the percentage and bar only move once the
    // scene load has begun.
    if (!load_ || load_->isDone()) return;
    const float progress = load_->progress();
    // The cast drops the fraction: a progress of 0.999 shows as 99.
    if (val) val->text = std::to_string(static_cast<int>(progress * 100.0f));
    if (img) img->SetFillAmount(progress);
}

// Reads the stored balance afresh, and Update calls this every frame, so a coin change from
// anywhere shows up without a notification.
void MainMenu::WriteCoins() {
    const std::string balance = std::to_string(PlayerPrefs::GetInt(SniperConstants::coins, 100));
    for (auto& t : coins)
        if (t) t->text = balance;
}

// The loading screen, the limited offer and the welcome panel are not in this list, so changing
// screens does not close them. A new full screen has to be added here or it will stay on under the
// others.
void MainMenu::HideAll() {
    for (auto* screen : {mainMenu.get(), levelSelection.get(), levelSelectionAirport.get(), levelSelectionZombie.get(),
                         levelSelectionSpecialMode.get(), modeSelection.get(), storeSelection.get(), gunUpgrade.get(),
                         settingScreen.get(), packageScreen.get(), coinsCounter.get()})
        if (screen) screen->SetActive(false);
}

// A null screen still hides the rest, which leaves none of the listed screens showing.
void MainMenu::Show(engine::GameObject* screen) {
    HideAll();
    if (screen) screen->SetActive(true);
}

void MainMenu::ShowMainMenu() { Show(mainMenu.get()); }
void MainMenu::ShowModeSelection() { Show(modeSelection.get()); }
void MainMenu::ShowGunUpgrade() { Show(gunUpgrade.get()); }
void MainMenu::ShowSetttingScreen() { Show(settingScreen.get()); }
void MainMenu::ShowCoinsCounter() { Show(coinsCounter.get()); }

void MainMenu::ShowLevelection() {
    DataManager* data = DataManager::Instance();
    Show(MissionList(data ? data->selectedMode : 0));
    if (!showLevelSelectionAd) return;
    if (auto* ads = Zorvanta::Instance()) ads->ShowInterestitial(Zorvanta::Placeholders::Menu, "Menu");
    showLevelSelectionAd = false;
}

void MainMenu::ShowStoreSelection() {
    Show(storeSelection.get());
    if (auto* ads = Zorvanta::Instance()) ads->ShowInterestitial(Zorvanta::Placeholders::Menu, "Menu");
}

// Takes the screen being left, not the one to open. From a mission list the way back is mode
// chooser, store, main screen. Going back into the store uses ShowStoreSelection, so it asks for
// an ad as a direct visit does. Screens not named here do nothing.
void MainMenu::BackStack(engine::GameObject* screen) {
    if (!screen) return;
    if (screen == storeSelection.get()) {
        ShowMainMenu();
    } else if (screen == levelSelection.get() || screen == levelSelectionAirport.get() ||
               screen == levelSelectionZombie.get() || screen == levelSelectionSpecialMode.get()) {
        ShowModeSelection();
    } else if (screen == gunUpgrade.get() || screen == modeSelection.get()) {
        ShowStoreSelection();
    } else if (screen == settingScreen.get()) {
        ShowMainMenu();
    }
}

void MainMenu::StartGameMissionSelection() {
    DataManager* data = DataManager::Instance();
    // The first mission start in mode 1 stops at the offer instead of loading. The flag is stored
    // as the offer appears, so the next start goes straight on; declining continues through
    // OfferNoThanksButtonClick.
    if (data && data->selectedMode == 1 && PlayerPrefs::GetInt(kGunUnlockPopup, 0) != 1) {
        if (levelSelectionAirport) levelSelectionAirport->SetActive(false);
        if (limitedOffer) limitedOffer->SetActive(true);
        PlayerPrefs::SetInt(kGunUnlockPopup, 1);
        return;
    }
    StartLoading();
}

void MainMenu::OfferNoThanksButtonClick() { StartLoading(); }

void MainMenu::StartLoading() {
    if (loadingScreen) loadingScreen->SetActive(true);
    // loading_ is never cleared, so repeated presses can't start a second load while this menu
    // lives.
    if (loading_) return;
    loading_ = true;
    StartCoroutine(Loading());
}

engine::Coroutine MainMenu::Loading() {
    // Each tip holds the load back, so five tips delay it by 4 s and an empty list by nothing. The
    // loop is suspended inside the list, which must not be changed meanwhile.
    for (const auto& tip : stringToShow) {
        if (text) text->text = tip;
        co_await engine::WaitForSecondsRealtime(kTipSeconds);
    }
    load_ = engine::SceneManager::LoadSceneAsync(kMissionScene);
    if (load_) load_->allowSceneActivation = true;
}

void MainMenu::TryNewGun() {
    if (DataManager* data = DataManager::Instance()) {
        data->SetSelectedGun(1);
        data->UnlockGunWithIndex(1);
    }
}

void MainMenu::FreeCash() {
    auto* ads = Zorvanta::Instance();
    if (!ads) return;
    // The video can finish after the menu is gone, so the callback checks its reference before
    // paying.
    ads->showRewardedVideoAds(Zorvanta::Placeholders::Menu, "Menu", [self = engine::Ref<MainMenu>(this)] {
        if (self) self->FreeCashReward();
    });
}

void MainMenu::FreeCashReward() { IncreaseCoinsBy(500); }

void MainMenu::IncreaseCoinsBy(int value) { DataManager::IncreaseCoins(value); }

void MainMenu::SoundSliderValueChange(float value) {
    PlayerPrefs::SetFloat(kSound, value);
    engine::AudioListener::SetVolume(value);
}

void MainMenu::RateUS() { StoreLinks::Open(StoreLinks::kRateUs); }
void MainMenu::MoreAppsLinks() { StoreLinks::Open(StoreLinks::kMoreGames); }
void MainMenu::PrivacrPolicyLink() { StoreLinks::Open(StoreLinks::kPrivacyPolicy); }

bool MainMenu::UnlockedLevelEqualToNum(int level) const {
    DataManager* data = DataManager::Instance();
    if (!data) return false;
    // OpenCount can return null for a mode, which here counts as no match.
    const int* open = data->OpenCount(data->selectedMode);
    return open && level == *open;
}
