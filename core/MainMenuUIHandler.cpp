/*
 * Drives the main menu as a small state machine. openPanel records the panel being shown, sets
 * where Back leads and switches backgrounds, coins and overlays. Panels kept in allPanels are
 * swapped by turnOffAllPanelsAndTurnOn, while the shop, mode selection and level list belong to
 * PermenentUIPanelHandler and are reached through the small Show helpers. Start opens the main
 * menu, and after that buttonPressed, navigateBack and DisableStore all lead back into openPanel.
 * The preview methods work separately and only switch the hero and bike stands.
 */
#include "core/MainMenuUIHandler.h"

#include "core/GlobalSoundManager.h"
#include "core/LevelUIPanel.h"
#include "core/MainMenuPanelHandler.h"
#include "core/PermenentUIPanelHandler.h"
#include "core/SoundManager.h"
#include "core/TQConstants.h"
#include "core/StoreLinks.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "platform/analytics/ByteBrew.h"
#include "services/CustomAdsManager.h"
#include "services/Zorvanta.h"
#include "shop/TaviroShop.h"

namespace {

using platform::bytebrew::ByteBrew;

constexpr const char* kTutorialDonePref = TQConstants::TUTORIAL_DONE_PREF;

// Scene references may be unset, so a missing object is skipped and the callers need no checks of
// their own.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Gives null when no permanent panel handler exists; each caller tests for that and then leaves
// the permanent panels as they are.
PermenentUIPanelHandler* Permanent() { return PermenentUIPanelHandler::Instance.get(); }

// Shows only list[index]; an index outside the list hides them all, with a warning.
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& list, int index, const char* what) {
    // A negative index equals no position, so every entry is switched off. With three entries,
    // index 1 leaves only the second on, while 3 or -1 hides all three.
    for (std::size_t i = 0; i < list.size(); ++i) SetActive(list[i], static_cast<int>(i) == index);
    if (index < 0 || index >= static_cast<int>(list.size()))
        engine::Debug::LogWarning("[menu] no " + std::string(what) + " " + std::to_string(index));
}

void HideAll(const std::vector<engine::Ref<engine::GameObject>>& list) {
    for (const auto& go : list) SetActive(go, false);
}

void Punch(const engine::Ref<engine::GameObject>& button) {
    if (!button) return;
    engine::Transform& t = button->transform();
    // An earlier punch on the same button is killed first, so repeated calls don't run two tweens
    // on one scale. SetTarget below ties the new tween to the button, which is how this call finds
    // it next time.
    engine::Tweens::Kill(*button, true);
    engine::Tweens::PunchScale(t, engine::Vector3(0.15f, 0.15f, 0.15f), 0.4f).SetUpdate(true).SetTarget(button.get());
}

}  // namespace

// Sets the static instance that ModeSelectionUI uses to open the level list, and resets both
// selection keys to "-1", replacing any values the scene gave them.
void MainMenuUIHandler::Awake() {
    instance = this;
    selectedCharacterKey = "-1";
    selectedBikeKey = "-1";
}

void MainMenuUIHandler::Start() {
    // The time scale is global and outlives a scene change, so a pause or slow motion left by the
    // previous scene would carry on in the menu.
    engine::Time::SetTimeScale(1.0f);
    // Mission music is paused before the menu's own track starts further down, so the two don't
    // play together.
    if (SoundManager* sound = SoundManager::Instance())
        if (sound->bgMission && sound->bgMission->isPlaying()) sound->bgMission->Pause();
    // Asked so that a missing video starts loading; the answer is not needed here.
    (void)CustomAdsManager::isRewardedVideoLoaded();
    CustomAdsManager::ShowBannerAd();
    openPanel(PanelType::MainMenu);
    if (GlobalSoundManager* global = GlobalSoundManager::Instance()) global->playBgSound(mainMenuBGSound);
    ByteBrew::NewCustomEvent("MainMenuPanel");
    if (TaviroShop* shop = TaviroShop::Instance.get()) shop->UpdateButtonsTextMM();
    // A missing value reads as 0, so the event is sent on each start of the menu until the
    // tutorial flag is 1.
    if (engine::PlayerPrefs::GetInt(kTutorialDonePref, 0) != 1)
        ByteBrew::NewProgressionEvent(platform::bytebrew::ProgressionType::Started, "MainMenu", "1");
}

// An index past the end, or no image to draw on, keeps the current background.
void MainMenuUIHandler::SetBackground(std::size_t index) {
    if (BG && index < bgSprites.size()) BG->sprite = bgSprites[index];
}

void MainMenuUIHandler::ShowCoins(bool show) {
    if (PermenentUIPanelHandler* p = Permanent())
        if (p->hud) p->hud->gameObject().SetActive(show);
}

void MainMenuUIHandler::ShowShop(bool show) {
    if (PermenentUIPanelHandler* p = Permanent()) SetActive(p->shopPanel, show);
}

void MainMenuUIHandler::ShowModeSelection(bool show) {
    if (PermenentUIPanelHandler* p = Permanent()) SetActive(p->modeSelection, show);
}

void MainMenuUIHandler::ShowLevelList(bool show) {
    if (PermenentUIPanelHandler* p = Permanent())
        if (p->levelPanel) p->levelPanel->gameObject().SetActive(show);
}

// Sets currentPanel first, then the back target. The main menu, character, bike and quit panels go
// through turnOffAllPanelsAndTurnOn; shop, level and mode selection leave the entries of allPanels
// untouched. Back steps lead from LevelSelection to ModeSelection, BikeSelection,
// CharacterSelection and then MainMenu, whose own back target is Quit.
void MainMenuUIHandler::openPanel(PanelType panelType) {
    currentPanel = panelType;
    switch (panelType) {
    case PanelType::MainMenu:
        previousPanel = PanelType::Quit;
        SetBackground(0);
        ShowCoins(true);
        ShowShop(false);
        turnOffAllPanelsAndTurnOn(panelType);
        break;
    case PanelType::CharacterSelection:
    case PanelType::BikeSelection:
        // The back targets of these two panels are set inside the call, in its second switch.
        turnOffAllPanelsAndTurnOn(panelType);
        break;
    case PanelType::Shop:
        // From the main menu, previousPanel is Quit, and closing the shop would open the exit
        // panel. It is changed to MainMenu; other back targets are kept.
        if (previousPanel == PanelType::Quit) previousPanel = PanelType::MainMenu;
        ShowCoins(false);
        ShowShop(true);
        ByteBrew::NewCustomEvent("Shop");
        break;
    case PanelType::LevelSelection:
        previousPanel = PanelType::ModeSelection;
        SetBackground(2);
        ShowCoins(false);
        ShowShop(false);
        ShowLevelList(true);
        ByteBrew::NewCustomEvent("LevelSelectionPanel");
        break;
    case PanelType::ModeSelection:
        previousPanel = PanelType::BikeSelection;
        SetBackground(2);
        ShowCoins(false);
        ShowShop(false);
        // Coming back from the level list lands here, so this is where that list gets hidden.
        ShowLevelList(false);
        ShowModeSelection(true);
        ByteBrew::NewCustomEvent("ModeSelectionPanel");
        break;
    case PanelType::Quit:
        ShowCoins(false);
        if (PermenentUIPanelHandler* p = Permanent()) SetActive(p->quitPanel, true);
        // Quit has the value 6. If allPanels has fewer than seven entries, all of them are hidden
        // and nothing in it is shown; the permanent quit panel above does not depend on it.
        turnOffAllPanelsAndTurnOn(panelType);
        ByteBrew::NewCustomEvent("ExitPanel");
        break;
    }
}

// Works in two passes: first the entries of allPanels, then the extras that belong to the chosen
// panel. Shop, level, mode and quit have no extras here.
void MainMenuUIHandler::turnOffAllPanelsAndTurnOn(PanelType panelType) {
    const auto index = static_cast<std::size_t>(panelType);
    // The chosen entry is left out of the hiding pass, so a panel that is already open isn't
    // switched off and on again.
    for (std::size_t i = 0; i < allPanels.size(); ++i)
        if (i != index) SetActive(allPanels[i], false);
    if (index < allPanels.size()) SetActive(allPanels[index], true);
    switch (panelType) {
    case PanelType::BikeSelection:
        previousPanel = PanelType::CharacterSelection;
        SetBackground(1);
        ShowCoins(true);
        ShowShop(false);
        // Mode selection lies outside allPanels, so the loop above can't hide it. Without this
        // line it would stay on after going back to the bikes.
        ShowModeSelection(false);
        break;
    case PanelType::CharacterSelection:
        previousPanel = PanelType::MainMenu;
        // The bike stand isn't part of allPanels either, so it is hidden by hand on the character
        // screen.
        SetActive(bikePlate, false);
        SetBackground(1);
        ShowCoins(true);
        ShowModeSelection(false);
        ShowShop(false);
        break;
    case PanelType::MainMenu:
        ShowShop(false);
        if (mainMenuPanel) mainMenuPanel->panelEnabled();
        break;
    default:
        break;
    }
}

// openPanel takes its argument by value. That matters because it overwrites previousPanel while it
// runs; a reference would change in the middle of the switch.
void MainMenuUIHandler::navigateBack() { openPanel(previousPanel); }
// Doesn't hide the shop itself: the panel being reopened does that. It relies on the shop case
// having replaced Quit as the back target, since the quit case doesn't hide the shop.
void MainMenuUIHandler::DisableStore() { openPanel(previousPanel); }

// These numbers belong to the buttons and are not PanelType values: button 1 opens the shop, whose
// enum value is 3. Numbers without a case, such as 3, do nothing.
void MainMenuUIHandler::buttonPressed(int buttonIndex) {
    switch (buttonIndex) {
    case 0:
        // The interstitial is requested before the panel changes; without an ads object the panel
        // still opens.
        if (Zorvanta* ads = Zorvanta::Instance()) ads->ShowInterestitial(Zorvanta::Placeholders::Menu, "Menu");
        openPanel(PanelType::ModeSelection);
        break;
    case 1:
        openPanel(PanelType::Shop);
        break;
    case 2:
        openPanel(PanelType::CharacterSelection);
        break;
    case 4:
        StoreLinks::Open(StoreLinks::kRateUs);
        ByteBrew::NewCustomEvent("RateUsPressed");
        break;
    case 5:
        StoreLinks::Open(StoreLinks::kMoreGames);
        ByteBrew::NewCustomEvent("MoreGamePressed");
        break;
    case 6:
        openPanel(PanelType::LevelSelection);
        break;
    default:
        break;
    }
}

void MainMenuUIHandler::P_Policy() {
    StoreLinks::Open(StoreLinks::kPrivacyPolicy);
    ByteBrew::NewCustomEvent("PrivacyPolicy");
}

// Index -1 means no hero. The panel state picks the list: mainMenu uses the models in
// allCharachters with the stand hidden, stickman uses the cards in allCharachtersUI with the stand
// shown. The bike state touches only the stand.
void MainMenuUIHandler::setRobotActive(int Index, PanelState panelState) {
    // Handled before ShowOnly, which would also hide everything for -1 but would log a warning for
    // this ordinary case.
    if (Index == -1) {
        SetActive(robotPlate, false);
        if (panelState == PanelState::mainMenu) HideAll(allCharachters);
        else if (panelState == PanelState::stickman) HideAll(allCharachtersUI);
        return;
    }
    if (panelState == PanelState::mainMenu) {
        SetActive(robotPlate, false);
        ShowOnly(allCharachters, Index, "hero model");
        return;
    }
    SetActive(robotPlate, true);
    if (panelState == PanelState::stickman) ShowOnly(allCharachtersUI, Index, "hero card");
}

// Only the bike state changes the models. Given a real index, stickman just hides the stand and
// mainMenu changes nothing; -1 hides the stand in each state.
void MainMenuUIHandler::setBikeActive(int bikeIndex, PanelState panelState) {
    if (bikeIndex == -1) {
        SetActive(bikePlate, false);
        if (panelState == PanelState::bike) HideAll(allBikes);
        return;
    }
    if (panelState == PanelState::bike) {
        SetActive(bikePlate, true);
        ShowOnly(allBikes, bikeIndex, "bike model");
    } else if (panelState == PanelState::stickman) {
        SetActive(bikePlate, false);
    }
}

void MainMenuUIHandler::animateRobotButton() { Punch(robotButtonAnim); }
void MainMenuUIHandler::animateCarButton() { Punch(carButtonAnim); }
