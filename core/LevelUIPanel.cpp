/*
 * Keeps the level list in step with saved progress and starts the chosen level. Enabling the panel
 * loads and clamps the stored indices, then UpdateList opens the buttons, scrolls the list and
 * selects the highest unlocked level. A button press moves the selection. The choice lives in
 * currentLevel, in the stored preference and in the global manager's selectedLevelIndex, and a
 * change must update all three. Level indices count from 0.
 */
#include "core/LevelUIPanel.h"

#include <algorithm>
#include <string>

#include "core/GlobalGameManager.h"
#include "core/PermenentUIPanelHandler.h"
#include "core/TQConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "services/Zorvanta.h"

using engine::PlayerPrefs;

namespace {
// A stored level outside the list's buttons is brought back inside it.
int ClampLevel(int value, int buttons, const char* key) {
    // std::clamp needs its lower bound not to exceed the upper one, so an empty list uses 0
    // instead of -1. With 10 buttons, a stored 12 becomes 9.
    const int clamped = std::clamp(value, 0, std::max(buttons - 1, 0));
    if (clamped != value)
        engine::Debug::LogWarning("[menu] stored " + std::string(key) + " " + std::to_string(value) +
                                  " is outside the " + std::to_string(buttons) + " level buttons; using " +
                                  std::to_string(clamped));
    return clamped;
}
}  // namespace

void LevelUIPanel::Awake() { instance = this; }

void LevelUIPanel::OnDisable() {
    // Another panel may have taken over instance in the meantime; only the current holder clears
    // it.
    if (instance.get() == this) instance.Reset();
}

void LevelUIPanel::OnEnable() {
    instance = this;
    const int buttons = static_cast<int>(Levels.size());
    currentLevel = ClampLevel(PlayerPrefs::GetInt(GlobalGameManager::kCurrentLevelPref, 0), buttons, "CurrentLevel");
    totalUnlockedLevels =
        ClampLevel(PlayerPrefs::GetInt(GlobalGameManager::kTotalUnlockedLevelsPref, 0), buttons, "TotalUnlockedLevels");
    UpdateList();
}

void LevelUIPanel::UpdateList() {
    // totalUnlockedLevels is the index of the last open level, not a count, hence the <=: a value
    // of 2 opens buttons 0, 1 and 2. The size test is still needed for an empty list, where the
    // clamped value is 0.
    for (int i = 0; i <= totalUnlockedLevels && i < static_cast<int>(Levels.size()); ++i) {
        engine::ui::Image* button = Levels[static_cast<std::size_t>(i)].get();
        if (!button) continue;
        button->sprite = LevelNormalSprite;
        // The path must match the button's child names, or the lock stays visible. Locks are only
        // removed here; buttons beyond the last open level keep the look they had.
        if (engine::Transform* lock = button->transform().Find("centre/lock")) lock->gameObject().SetActive(false);
    }
    ShowSelected(totalUnlockedLevels);
    if (engine::ui::RectTransform* content = contentPanel.get()) {
        // The resting position is recorded once and every shift is measured from it, so opening
        // the panel repeatedly does not add the shifts up.
        if (!contentStartKnown_) {
            contentStart_ = content->anchoredPosition();
            contentStartKnown_ = true;
        }
        // Index 1 leaves the list at rest, 0 moves it by minus one spacing and 4 by three
        // spacings.
        const float shift = static_cast<float>(totalUnlockedLevels - 1) * kLevelButtonSpacing;
        content->SetAnchoredPosition(engine::Vector2(contentStart_.x + shift, contentStart_.y));
    }
    PlayerPrefs::SetInt(GlobalGameManager::kCurrentLevelPref, totalUnlockedLevels);
    PlayerPrefs::Save();
    currentLevel = totalUnlockedLevels;
    if (GlobalGameManager* global = GlobalGameManager::Instance()) global->selectedLevelIndex = totalUnlockedLevels;
}

void LevelUIPanel::ShowSelected(int index) {
    for (int i = 0; i <= totalUnlockedLevels && i < static_cast<int>(Levels.size()); ++i)
        if (engine::ui::Image* button = Levels[static_cast<std::size_t>(i)].get())
            button->sprite = i == index ? LevelSelectSprite : LevelNormalSprite;
}

void LevelUIPanel::LevelButtonPressed(int index) {
    // Presses on locked levels or outside the list change nothing. An index equal to
    // totalUnlockedLevels is valid, as that level is open.
    if (index < 0 || index > totalUnlockedLevels || index >= static_cast<int>(Levels.size())) return;
    ShowSelected(index);
    currentLevel = index;
    PlayerPrefs::SetInt(GlobalGameManager::kCurrentLevelPref, index);
    PlayerPrefs::Save();
    if (GlobalGameManager* global = GlobalGameManager::Instance()) global->selectedLevelIndex = index;
    if (PlayButton) PlayButton->SetActive(true);
}

void LevelUIPanel::Play() {
    if (PermenentUIPanelHandler* p = PermenentUIPanelHandler::Instance.get()) p->ShowLoading(true);
    if (Zorvanta* ads = Zorvanta::Instance())
            ads->showBigBanner(Zorvanta::Placeholders::Menu, "Menu", platform::admob::AdPosition::TopRight,
                               platform::max::BannerPosition::TopRight);
    // A missing entry reads as 0, so a first run goes to the intro scene. That path leaves
    // canShowAdOnGpStart as it was; only the direct way into gameplay sets it.
    if (PlayerPrefs::GetInt(kTutorialDonePref, 0) != 1) {
        engine::SceneManager::LoadScene(TQConstants::INTRO_SCENE_NAME);
        return;
    }
    if (GlobalGameManager* global = GlobalGameManager::Instance()) global->canShowAdOnGpStart = true;
    engine::SceneManager::LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
}

void LevelUIPanel::LevelComplete() {
    // The manager does the work; the list here keeps its state until UpdateList runs again, as it
    // does on the next enable.
    if (GlobalGameManager* global = GlobalGameManager::Instance()) global->LevelComplete();
}
