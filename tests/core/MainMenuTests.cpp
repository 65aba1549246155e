// The main menu's panel switch and back navigation, the mode selection and the career level list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalGameManager.h"
#include "core/HudPanelHandler.h"
#include "core/LevelUIPanel.h"
#include "core/MainMenuPanelHandler.h"
#include "core/MainMenuUIHandler.h"
#include "core/ModeSelectionUI.h"
#include "core/PermenentUIPanelHandler.h"
#include "core/TQConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/MenuTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Ref;

// The tests build a small menu hierarchy in code, wake it, drive its handlers through their own
// calls and check the visible panels, the stored preferences and the shared GlobalGameManager.
// SetUp wires everything under an inactive canvas, so a test can still change preferences or
// tuning flags before Open wakes the menu. Full-screen ads stay up until a test closes them, and
// waits pass only as the test steps the world. The back, unlock and play rules run as tables, one
// test per row. Level indices run from 0 to kLevels - 1, here 0 to 4.
constexpr int kLevels = 5;

// The sprites differ only by name, and the name is what the checks compare.
engine::ui::Sprite Named(const char* name) { return engine::ui::Sprite{name, "", {1, 1}}; }

// A menu with every panel the handlers switch, built the way the scene does (fields set before waking).
class MainMenuTest : public ::testing::Test {
protected:
    // The manager comes first and stays outside the canvas, so it is awake before the menu is. The
    // rest hangs below the canvas and sleeps until Open.
    void SetUp() override {
        global = GameObject::Create("Global")->AddComponent<GlobalGameManager>();
        // Must equal the number of level buttons built below, since the clamping and unlock tests
        // take kLevels - 1 as the last level for both.
        global->totalCareerModeLevels = kLevels;
        GameObject* canvas = menutest::UiObject("Menu");
        // An object under an inactive parent does not wake when components are added, so each
        // handler first wakes with its fields filled in.
        canvas->SetActive(false);
        engine::Transform& c = canvas->transform();
        menu = canvas->AddComponent<MainMenuUIHandler>();
        menu->BG = menutest::ImageObject("BG", &c);
        // The tests expect bg0 on the main panel, bg1 on bike selection and bg2 on mode selection,
        // so the order matters.
        menu->bgSprites = {Named("bg0"), Named("bg1"), Named("bg2")};
        // Panels are found by index, so the empty names become null entries that keep Quit at
        // index 6. A null entry counts as hidden in Shown.
        for (const char* name : {"Main", "Characters", "Bikes", "", "", "", "Quit"})
            menu->allPanels.emplace_back(*name ? menutest::UiObject(name, &c) : nullptr);
        menu->mainMenuPanel = menu->allPanels[0]->AddComponent<MainMenuPanelHandler>();
        menu->mainMenuPanel->bottomButtonBar = menutest::UiObject("Bar", &c);
        // Both handlers point at the same bar object, so hiding it through either one is seen by
        // the other.
        menu->bottomButtonBar = menu->mainMenuPanel->bottomButtonBar;
        menu->bikePlate = menutest::UiObject("BikePlate", &c);

        // This holder sits beside the menu's own panels, not inside one, so switching those panels
        // does not hide the shop, the mode selection or the level list with them.
        GameObject* permanentGo = menutest::UiObject("Permanent", &c);
        engine::Transform& p = permanentGo->transform();
        permanent = permanentGo->AddComponent<PermenentUIPanelHandler>();
        permanent->hud = menutest::UiObject("Coins", &p)->AddComponent<HudPanelHandler>();
        permanent->shopPanel = menutest::UiObject("Shop", &p);
        // The same object as entry 6 of allPanels, so the tests may check it through either
        // handler.
        permanent->quitPanel = menu->allPanels[6];
        permanent->loadingScreen = menutest::UiObject("Loading", &p);

        GameObject* modesGo = menutest::UiObject("Modes", &p);
        modes = modesGo->AddComponent<ModeSelectionUI>();
        modes->normal = Named("normal");
        modes->slected = Named("selected");
        // A button's place in the list is its mode number: 0 is free play, 1 is career and 2 is
        // zombie.
        for (int i = 0; i < 3; ++i) {
            GameObject* b = menutest::UiObject("Mode" + std::to_string(i), &modesGo->transform());
            b->AddComponent<engine::ui::Image>();
            modes->modes.emplace_back(b->AddComponent<engine::ui::Button>());
        }
        modes->zombieModeLock = menutest::UiObject("Lock", &modesGo->transform());
        // A second lock picture, hidden at the start. The unlock test accepts either picture as
        // the sign of a locked mode.
        modes->zombieModeLockAfterCM = menutest::UiObject("LockAfterCM", &modesGo->transform());
        modes->zombieModeLockAfterCM->SetActive(false);
        permanent->modeSelection = modesGo;

        GameObject* levelsGo = menutest::UiObject("Levels", &p);
        levels = levelsGo->AddComponent<LevelUIPanel>();
        levels->LevelSelectSprite = Named("select");
        levels->LevelNormalSprite = Named("normal");
        levels->contentPanel = static_cast<engine::ui::RectTransform*>(&menutest::UiObject("Content", &levelsGo->transform())->transform());
        // The start is deliberately not zero: a scroll that ignored the starting x of 100 or
        // disturbed the y of 7 would show up in the scroll test.
        levels->contentPanel->SetAnchoredPosition({100.0f, 7.0f});
        for (int i = 0; i < kLevels; ++i) {
            engine::ui::Image* button = menutest::ImageObject("Level" + std::to_string(i), &levels->contentPanel->transform());
            // Every button starts with the locked picture, so a level the panel leaves alone can
            // be told from one it marked as normal or selected.
            button->sprite = Named("locked");
            GameObject* centre = menutest::UiObject("centre", &button->transform());
            // LockShown finds this object by the path centre/lock, so the two names and their
            // nesting must stay as they are.
            menutest::UiObject("lock", &centre->transform());
            levels->Levels.emplace_back(button);
        }
        levels->PlayButton = menutest::UiObject("Play", &levelsGo->transform());
        levels->PlayButton->SetActive(false);
        permanent->levelPanel = levels;
        // These four are switched off in their own right, so waking the canvas does not show them
        // and the components on them first wake when their panel opens.
        for (GameObject* go : {modesGo, levelsGo, permanent->shopPanel.get(), permanent->loadingScreen.get()})
            go->SetActive(false);
    }
    // Activating the canvas wakes the handlers, and the single frame lets their start step run
    // before anything is checked. Preferences and flags meant to be in place at start-up must be
    // set before this call.
    void Open() {
        menu->gameObject().SetActive(true);
        world.StepFrames(1);
    }
    // Asks about the whole parent chain: an object that is switched on under a hidden panel counts
    // as not shown, and so does a null reference.
    bool Shown(const Ref<GameObject>& go) const { return go && go->activeInHierarchy(); }
    bool CoinsShown() const { return permanent->hud->gameObject().activeSelf(); }
    // Reads the lock's own flag, not its parents', so the answer does not depend on whether the
    // list is visible.
    bool LockShown(int level) const {
        return levels->Levels[static_cast<std::size_t>(level)]->transform().Find("centre/lock")->gameObject().activeSelf();
    }

    // Must stay declared before the ad double, whose constructor creates objects and steps the
    // engine. Members are destroyed in reverse order, so the double removes its ad layer while the
    // world still exists.
    engine::testing::World world;
    menutest::AdDouble ads;
    GlobalGameManager* global = nullptr;
    MainMenuUIHandler* menu = nullptr;
    PermenentUIPanelHandler* permanent = nullptr;
    ModeSelectionUI* modes = nullptr;
    LevelUIPanel* levels = nullptr;
};

TEST_F(MainMenuTest, StartsOnTheMainPanelWithTheCoinsAndTheBottomBar) {
    Open();
    EXPECT_EQ(menu->currentPanel, PanelType::MainMenu);
    // Quit is the previous panel from the start, although it was never opened.
    EXPECT_EQ(menu->previousPanel, PanelType::Quit);
    EXPECT_TRUE(Shown(menu->allPanels[0]));
    EXPECT_FALSE(Shown(menu->allPanels[6]));
    EXPECT_TRUE(CoinsShown());
    EXPECT_TRUE(Shown(menu->bottomButtonBar));
    EXPECT_EQ(menu->BG->sprite.name, "bg0");
    EXPECT_EQ(menutest::SecondServiceEvents("MainMenuPanel").size(), 1u);
}

// Each row opens `via` panels in turn; back from the last one leads to `back`.
struct BackCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    // Left empty, back is pressed straight from the main panel.
    std::vector<PanelType> via;
    PanelType back;
    bool coinsShownAfterBack;
};

class BackNavigationTest : public MainMenuTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackNavigationTest, BackLeadsWhereTheTableSays) {
    Open();
    for (PanelType p : GetParam().via) menu->openPanel(p);
    menu->navigateBack();
    EXPECT_EQ(menu->currentPanel, GetParam().back);
    EXPECT_EQ(CoinsShown(), GetParam().coinsShownAfterBack);
}

// Back does not simply retrace the steps. Mode selection opened straight from the main panel still
// leads to bike selection, which was never visited, and the shop opened over the level list leads
// to mode selection rather than to the list. The coins are hidden when back lands on Quit or on
// mode selection.
INSTANTIATE_TEST_SUITE_P(
    Table, BackNavigationTest,
    ::testing::Values(BackCase{"MainToQuit", {}, PanelType::Quit, false},
                      BackCase{"CharactersToMain", {PanelType::CharacterSelection}, PanelType::MainMenu, true},
                      BackCase{"BikesToCharacters", {PanelType::CharacterSelection, PanelType::BikeSelection},
                               PanelType::CharacterSelection, true},
                      BackCase{"ModesToBikes", {PanelType::ModeSelection}, PanelType::BikeSelection, true},
                      BackCase{"LevelsToModes", {PanelType::ModeSelection, PanelType::LevelSelection},
                               PanelType::ModeSelection, false},
                      BackCase{"ShopFromMainToMain", {PanelType::Shop}, PanelType::MainMenu, true},
                      BackCase{"ShopFromLevelsToModes", {PanelType::LevelSelection, PanelType::Shop},
                               PanelType::ModeSelection, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MainMenuTest, EachPanelShowsItsOwnPartsAndHidesTheOthers) {
    Open();
    menu->openPanel(PanelType::Shop);
    EXPECT_TRUE(Shown(permanent->shopPanel));
    EXPECT_TRUE(Shown(menu->allPanels[0])) << "the shop opens over the current panel";
    menu->DisableStore();
    EXPECT_FALSE(Shown(permanent->shopPanel));

    // Button 0 asks for an interstitial on the way to mode selection. The ad stays up until
    // CloseAd, which also steps a few frames so the layer can react before the panels are checked.
    menu->buttonPressed(0);
    EXPECT_EQ(ads.interstitials(), 1);
    EXPECT_EQ(ads.layer().Placeholder_Inter, Zorvanta::Placeholders::Menu);
    ads.CloseAd();
    EXPECT_TRUE(Shown(permanent->modeSelection));
    EXPECT_EQ(menu->BG->sprite.name, "bg2");
    menu->openPanel(PanelType::LevelSelection);
    EXPECT_TRUE(Shown(&permanent->levelPanel->gameObject()));
    // The first back closes the level list and returns to mode selection, the second goes on to
    // bike selection, which is entry 2 of allPanels.
    menu->navigateBack();
    EXPECT_FALSE(Shown(&permanent->levelPanel->gameObject()));
    menu->navigateBack();
    EXPECT_FALSE(Shown(permanent->modeSelection)) << "bike selection hides the mode selection";
    EXPECT_TRUE(Shown(menu->allPanels[2]));
    EXPECT_FALSE(Shown(menu->allPanels[0]));
    EXPECT_EQ(menu->BG->sprite.name, "bg1");

    menu->openPanel(PanelType::Quit);
    EXPECT_TRUE(Shown(permanent->quitPanel));
    EXPECT_FALSE(CoinsShown());
    menu->openPanel(PanelType::MainMenu);
    EXPECT_FALSE(Shown(permanent->quitPanel));
}

TEST_F(MainMenuTest, PreviewStandsShowOneModelAndSkipIndicesOutsideTheirLists) {
    // The models have no parent, so Shown answers for their own flag alone. The list holds two,
    // which makes 1 the last valid index.
    for (int i = 0; i < 2; ++i) menu->allBikes.emplace_back(menutest::UiObject("Bike" + std::to_string(i)));
    Open();
    menu->setBikeActive(1, PanelState::bike);
    EXPECT_TRUE(Shown(menu->bikePlate));
    EXPECT_FALSE(Shown(menu->allBikes[0]));
    EXPECT_TRUE(Shown(menu->allBikes[1]));
    // An index past the end still hides the model shown before, without reading outside the list.
    // The -1 below also takes the plate away.
    menu->setBikeActive(7, PanelState::bike);
    EXPECT_FALSE(Shown(menu->allBikes[1]));
    menu->setBikeActive(-1, PanelState::bike);
    EXPECT_FALSE(Shown(menu->bikePlate));
}

// --- mode selection ---

struct UnlockCase {
    const char* name;
    bool afterCareer;   // the tuning flag loadSecretModeAfterCareerMode
    bool played;        // "zombieModePlayed" 1
    bool careerDone;    // every career level unlocked
    bool switchedOff;   // GlobalGameManager.disableZombieMode
    // The expected answer of zombieUnlocked, and also whether the button can be pressed.
    bool unlocked;
};

class ZombieUnlockTest : public MainMenuTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ZombieUnlockTest, TheZombieButtonUnlocksByTheTable) {
    const UnlockCase& c = GetParam();
    // The flags and preferences go in before Open, so the panel finds them when it first wakes.
    global->m_JsonData.loadSecretModeAfterCareerMode = c.afterCareer;
    global->disableZombieMode = c.switchedOff;
    PlayerPrefs::SetInt(TQConstants::zombieModePlayed, c.played ? 1 : 0);
    // The preference holds the highest unlocked index, not a count: 4 means all five levels are
    // open, 1 means only the first two.
    PlayerPrefs::SetInt(GlobalGameManager::kTotalUnlockedLevelsPref, c.careerDone ? kLevels - 1 : 1);
    // Zombie mode is stored as the last choice in every row, so the locked rows also test the
    // fallback to free play.
    PlayerPrefs::SetInt(ModeSelectionUI::kSelectedModePref, ModeSelectionUI::kZombie);
    Open();
    menu->openPanel(PanelType::ModeSelection);
    EXPECT_EQ(modes->zombieUnlocked(), c.unlocked);
    EXPECT_EQ(modes->modes[2]->interactable(), c.unlocked);
    // With the mode switched off the whole button is hidden, so its lock pictures are not checked.
    if (!c.switchedOff) {
        EXPECT_EQ(Shown(modes->zombieModeLock) || Shown(modes->zombieModeLockAfterCM), !c.unlocked);
    }
    EXPECT_EQ(modes->modes[2]->gameObject().activeSelf(), !c.switchedOff);
    // A stored zombie mode that cannot be played selects free play.
    const int expected = c.unlocked ? ModeSelectionUI::kZombie : ModeSelectionUI::kFreePlay;
    EXPECT_EQ(modes->selectedMode, expected);
    EXPECT_EQ(PlayerPrefs::GetInt(ModeSelectionUI::kSelectedModePref), expected);
    // Zombie mode runs under the CAREER game mode; only free play uses OPENWORLD.
    EXPECT_EQ(global->currentGameMode, c.unlocked ? CurrentMode::CAREER : CurrentMode::OPENWORLD);
}

// NotPlayed has the career complete and AfterCareerButNotComplete has the mode played, which shows
// that the tuning flag picks one condition and the other does not count. SwitchedOff meets both
// conditions and still stays locked.
INSTANTIATE_TEST_SUITE_P(
    Table, ZombieUnlockTest,
    ::testing::Values(UnlockCase{"NotPlayed", false, false, true, false, false},
                      UnlockCase{"Played", false, true, false, false, true},
                      UnlockCase{"AfterCareerButNotComplete", true, true, false, false, false},
                      UnlockCase{"AfterCareerComplete", true, false, true, false, true},
                      UnlockCase{"SwitchedOff", false, true, true, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MainMenuTest, ChoosingAModeStoresItAndSetsTheGameMode) {
    Open();
    menu->openPanel(PanelType::ModeSelection);
    EXPECT_EQ(modes->selectedMode, ModeSelectionUI::kFreePlay) << "first start";
    EXPECT_EQ(global->currentGameMode, CurrentMode::OPENWORLD);
    struct Case {
        int mode;
        CurrentMode gameMode;
    };
    // Free play is already selected at the first start, so it comes last and each click is a real
    // change.
    for (const Case& c : {Case{2, CurrentMode::CAREER}, Case{1, CurrentMode::CAREER}, Case{0, CurrentMode::OPENWORLD}}) {
        modes->OnModeButtonClick(c.mode);
        EXPECT_EQ(PlayerPrefs::GetInt(ModeSelectionUI::kSelectedModePref), c.mode);
        EXPECT_EQ(global->currentGameMode, c.gameMode);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(modes->modes[static_cast<std::size_t>(i)]->gameObject().GetComponent<engine::ui::Image>()->sprite.name,
                      i == c.mode ? "selected" : "normal");
    }
    // There are three modes, so 5 is out of range and the 0 stored by the last click stays.
    modes->OnModeButtonClick(5);
    EXPECT_EQ(PlayerPrefs::GetInt(ModeSelectionUI::kSelectedModePref), 0) << "not a mode: ignored";
}

TEST_F(MainMenuTest, StartingFreePlayLoadsTheCityASecondLaterAndCareerOpensTheLevelList) {
    // The empty builder gives the city load a scene to switch to without building the real one.
    engine::SceneManager::RegisterScene(TQConstants::GAMEPLAY_SCENE_NAME, [] {});
    Open();
    menu->openPanel(PanelType::ModeSelection);
    modes->OnModeButtonClick(ModeSelectionUI::kCareer);
    modes->StartGame();
    EXPECT_TRUE(Shown(permanent->loadingScreen));
    EXPECT_EQ(ads.interstitials(), 1);
    ads.CloseAd();
    // The two checks stand on either side of the one-second wait: the list is still hidden after
    // 0.8 s and open once 0.2 s more have passed.
    world.AdvanceSeconds(0.8f);
    EXPECT_FALSE(Shown(&permanent->levelPanel->gameObject()));
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(Shown(&permanent->levelPanel->gameObject()));
    EXPECT_EQ(ads.interstitials(), 2) << "one as the game starts, one as its loading ends";

    // The second interstitial has not been closed at this point, and free play still reaches the
    // city.
    modes->OnModeButtonClick(ModeSelectionUI::kFreePlay);
    modes->StartGame();
    world.AdvanceSeconds(1.1f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), TQConstants::GAMEPLAY_SCENE_NAME);
    EXPECT_TRUE(global->canShowAdOnGpStart);
}

// --- career level list ---

TEST_F(MainMenuTest, TheLevelListOpensOnTheNewestUnlockedLevelAndStoresIt) {
    // Index 2 as the newest level leaves 0 to 2 open and 3 and 4 locked. The stored current level
    // 0 is replaced as the list opens.
    PlayerPrefs::SetInt(GlobalGameManager::kTotalUnlockedLevelsPref, 2);
    PlayerPrefs::SetInt(GlobalGameManager::kCurrentLevelPref, 0);
    Open();
    menu->openPanel(PanelType::LevelSelection);
    EXPECT_EQ(PlayerPrefs::GetInt(GlobalGameManager::kCurrentLevelPref), 2);
    EXPECT_EQ(global->selectedLevelIndex, 2);
    const std::vector<std::string> sprites = {"normal", "normal", "select", "locked", "locked"};
    for (int i = 0; i < kLevels; ++i) {
        EXPECT_EQ(levels->Levels[static_cast<std::size_t>(i)]->sprite.name, sprites[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(LockShown(i), i > 2) << i;
    }
    // Level 3 is the first locked one. Pressing it changes neither the stored level nor the Play
    // button, which stays hidden until an open level is pressed, even though opening the list
    // already selected level 2.
    levels->LevelButtonPressed(3);
    EXPECT_EQ(PlayerPrefs::GetInt(GlobalGameManager::kCurrentLevelPref), 2) << "locked level ignored";
    EXPECT_FALSE(Shown(levels->PlayButton));
    levels->LevelButtonPressed(1);
    EXPECT_EQ(PlayerPrefs::GetInt(GlobalGameManager::kCurrentLevelPref), 1);
    EXPECT_EQ(global->selectedLevelIndex, 1);
    EXPECT_EQ(levels->Levels[1]->sprite.name, "select");
    EXPECT_EQ(levels->Levels[2]->sprite.name, "normal");
    EXPECT_TRUE(Shown(levels->PlayButton));
}

TEST_F(MainMenuTest, TheListScrollsFromWhereItStartedEveryTimeItOpens) {
    struct Case {
        int unlocked;
        float x;
    };
    Open();
    // Both distances fit start + (1 - unlocked) * 464.24, giving 564.24 for 0 and -828.48 for 3.
    // The last row is repeated on purpose: an offset added to the current position instead of the
    // starting one would end near -1756.96.
    for (const Case& c : {Case{0, 100.0f + 464.24f}, Case{3, 100.0f - 2 * 464.24f}, Case{3, 100.0f - 2 * 464.24f}}) {
        PlayerPrefs::SetInt(GlobalGameManager::kTotalUnlockedLevelsPref, c.unlocked);
        menu->openPanel(PanelType::LevelSelection);
        EXPECT_NEAR(levels->contentPanel->anchoredPosition().x, c.x, 0.01f) << c.unlocked;
        EXPECT_FLOAT_EQ(levels->contentPanel->anchoredPosition().y, 7.0f);
        EXPECT_EQ(PlayerPrefs::GetInt(GlobalGameManager::kCurrentLevelPref), c.unlocked);
        // Leaves the list so that the next round opens it afresh.
        menu->openPanel(PanelType::ModeSelection);
    }
}

TEST_F(MainMenuTest, StoredLevelsOutsideTheListAreBroughtInside) {
    // With five levels the highest valid index is 4, so 40 is cut to 4 both in the panel and in
    // the stored current level. The log line keeps the original 40.
    PlayerPrefs::SetInt(GlobalGameManager::kTotalUnlockedLevelsPref, 40);
    Open();
    menu->openPanel(PanelType::LevelSelection);
    EXPECT_EQ(levels->totalUnlockedLevels, kLevels - 1);
    EXPECT_EQ(PlayerPrefs::GetInt(GlobalGameManager::kCurrentLevelPref), kLevels - 1);
    EXPECT_TRUE(engine::Debug::CapturedContains("TotalUnlockedLevels 40"));
}

struct PlayCase {
    // Written to the preference as it is, hence a number: 0 leads to the intro and 1 to the city.
    int tutorialDone;
    const char* scene;
    bool adOnStart;
};

class LevelPlayTest : public MainMenuTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(LevelPlayTest, PlayStartsTheIntroUntilTheTutorialIsDoneAndTheCityAfter) {
    // Both scenes are registered in each row, so a wrong choice shows up as the wrong scene name.
    engine::SceneManager::RegisterScene(TQConstants::INTRO_SCENE_NAME, [] {});
    engine::SceneManager::RegisterScene(TQConstants::GAMEPLAY_SCENE_NAME, [] {});
    PlayerPrefs::SetInt(LevelUIPanel::kTutorialDonePref, GetParam().tutorialDone);
    Open();
    menu->openPanel(PanelType::LevelSelection);
    ads.layer().SDKsessionNumber = 2;  // the configuration shows the medium rectangle from session 2
    levels->Play();
    EXPECT_TRUE(Shown(permanent->loadingScreen));
    // Counts medium rectangle loads since the ad double was created, so loads made earlier do not
    // matter.
    EXPECT_EQ(ads.banners(), 1);
    // A single frame is enough here, unlike StartGame on the mode panel, which waits a second
    // first.
    world.StepFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), GetParam().scene);
    EXPECT_EQ(global->canShowAdOnGpStart, GetParam().adOnStart);
}

INSTANTIATE_TEST_SUITE_P(TutorialDone, LevelPlayTest,
                         ::testing::Values(PlayCase{0, TQConstants::INTRO_SCENE_NAME, false},
                                           PlayCase{1, TQConstants::GAMEPLAY_SCENE_NAME, true}),
                         [](const auto& p) { return std::string(p.param.tutorialDone ? "Done" : "NotDone"); });

}  // namespace
