/*
 * Drives the menu and the mission list through the engine test world and checks which screen,
 * prefs and selection result. The base fixture wakes a data manager first, because both the menu
 * and the list work from its open counts, selected mode and selected gun. Tests write those
 * values, then wake the object under test and step a frame before looking. A derived fixture adds
 * a list with its buttons and play object. Several tests loop over a table, destroying the object
 * after each row so that the next row starts with a new one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sidegame/DataManager.h"
#include "sidegame/LevelButtonUIHandler.h"
#include "sidegame/MainMenu.h"
#include "sidegame/MissionSelectionUIHandler.h"
#include "sidegame/SniperConstants.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class SniperFrontEndTest : public ::testing::Test {
protected:
    engine::testing::World world;
    DataManager* data = nullptr;
    MainMenu* menu = nullptr;
    engine::ui::Text* balance = nullptr;

    void SetUp() override {
        // Reset before and after each test, since this state is static and would otherwise pass
        // from one test to the next.
        SniperConstants::ResetForTests();
        // The scene has an empty builder: the airport test needs a registered name to load, not
        // any content.
        engine::SceneManager::RegisterScene("GamePlay", [] {});
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        // The data manager does its first launch work by the end of this frame; the tests count on
        // the coins key being there afterwards.
        world.StepFrames(1);
    }
    void TearDown() override { SniperConstants::ResetForTests(); }

    // Screens are made hidden, so one that is shown later was shown by the menu and not by its
    // creation.
    GameObject* Screen(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
    // The menu with every screen; started in the next frame.
    void MakeMenu() {
        GameObject* go = GameObject::Create("Menu");
        // Kept inactive while the fields are filled, so the menu wakes with every screen in place.
        go->SetActive(false);
        menu = go->AddComponent<MainMenu>();
        menu->mainMenu = Screen("Main");
        menu->modeSelection = Screen("Modes");
        menu->levelSelection = Screen("Downtown");
        menu->levelSelectionAirport = Screen("Airport");
        menu->levelSelectionZombie = Screen("Zombie");
        menu->levelSelectionSpecialMode = Screen("Special");
        menu->storeSelection = Screen("Store");
        menu->gunUpgrade = Screen("Upgrade");
        menu->settingScreen = Screen("Settings");
        menu->coinsCounter = Screen("Coins");
        menu->loadingScreen = Screen("Loading");
        menu->limitedOffer = Screen("Offer");
        balance = GameObject::CreateWith<engine::ui::RectTransform>("Balance")->AddComponent<engine::ui::Text>();
        menu->coins.emplace_back(balance);
        go->SetActive(true);
        world.StepFrames(1);
    }
    // The one shown screen's name ("" for none, "+" joined for several).
    std::string Shown() const {
        // Joining all shown names makes a comparison with one name also prove that the other
        // listed screens are hidden. The loading screen and the offer are not in the list, so
        // tests check those two directly.
        std::string out;
        for (auto* s : {menu->mainMenu.get(), menu->modeSelection.get(), menu->levelSelection.get(),
                        menu->levelSelectionAirport.get(), menu->levelSelectionZombie.get(),
                        menu->levelSelectionSpecialMode.get(), menu->storeSelection.get(), menu->gunUpgrade.get(),
                        menu->settingScreen.get(), menu->coinsCounter.get()})
            if (s->activeSelf()) out += (out.empty() ? "" : "+") + s->name();
        return out;
    }
};

TEST_F(SniperFrontEndTest, AFreshInstallShowsAndStoresZero) {
    ASSERT_TRUE(PlayerPrefs::HasKey("coins")) << "the data manager's first launch";
    // With the key gone, the menu itself has to treat missing coins as 0 and write that back.
    // Reading with a default of -1 below tells a stored 0 from a missing key.
    PlayerPrefs::DeleteKey("coins");
    MakeMenu();
    EXPECT_EQ(balance->text, "0");
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), 0);
    EXPECT_EQ(Shown(), "Main");
    EXPECT_TRUE(menu->showLevelSelectionAd);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sound", -1.0f), 1.0f);
}

// Where the menu opens when the player comes back from a mission.
TEST_F(SniperFrontEndTest, TheReturnRoutingTable) {
    // Rows one and four differ only in the new mode flag: with 6 Downtown levels open and mode 0,
    // the flag leads to Modes and its absence to Downtown. The flag alone is not enough: mode 1
    // with 6 Airport levels open gives Modes, with 2 open it gives Airport. Mode 2 goes to Modes
    // even without the flag.
    struct Case {
        int downtownOpen, airportOpen, selectedMode;
        bool newMode;
        const char* screen;
    } cases[] = {
        {6, 1, 0, true, "Modes"},    {3, 6, 1, true, "Modes"},    {3, 1, 2, false, "Modes"},
        {6, 1, 0, false, "Downtown"}, {3, 2, 1, true, "Airport"}, {2, 1, 3, false, "Special"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " mode " + std::to_string(c.selectedMode));
        *data->OpenCount(0) = c.downtownOpen;
        *data->OpenCount(1) = c.airportOpen;
        data->selectedMode = c.selectedMode;
        data->newModeUnlocked = c.newMode;
        // Marks a return from a mission. The menu must clear it while opening, or the next opening
        // would be routed as a return too.
        data->showLevelSelection = true;
        MakeMenu();
        EXPECT_EQ(Shown(), c.screen);
        EXPECT_FALSE(data->showLevelSelection);
        EXPECT_FALSE(menu->showLevelSelectionAd);
        // The screens are not children of the menu and outlive it, but Shown reads through the new
        // menu's pointers, so old ones do not count.
        engine::Destroy(&menu->gameObject());
        world.StepFrames(1);
    }
}

TEST_F(SniperFrontEndTest, TheBackTable) {
    MakeMenu();
    const std::pair<GameObject*, const char*> cases[] = {
        {menu->storeSelection.get(), "Main"},    {menu->levelSelection.get(), "Modes"},
        {menu->levelSelectionZombie.get(), "Modes"}, {menu->gunUpgrade.get(), "Store"},
        {menu->modeSelection.get(), "Store"},    {menu->settingScreen.get(), "Main"},
    };
    for (const auto& [screen, expected] : cases) {
        // Puts every row into the same starting state, with just the coins counter shown, so the
        // expected screen can come only from BackStack.
        menu->ShowCoinsCounter();
        menu->BackStack(screen);
        EXPECT_EQ(Shown(), expected) << "back from " << screen->name();
    }
    menu->ShowCoinsCounter();
    menu->BackStack(menu->coinsCounter.get());
    EXPECT_EQ(Shown(), "Coins") << "any other screen goes nowhere";
}

TEST_F(SniperFrontEndTest, TheFirstAirportPlayShowsTheOfferAndTheSecondLoadsAfterEveryTip) {
    MakeMenu();
    data->selectedMode = 1;
    menu->stringToShow = {"a", "b", "c"};
    menu->text = GameObject::CreateWith<engine::ui::RectTransform>("Tip")->AddComponent<engine::ui::Text>();
    // With mode 1 selected, this opens the level selection that the start button is pressed from.
    menu->ShowLevelection();
    menu->StartGameMissionSelection();
    EXPECT_TRUE(menu->limitedOffer->activeSelf());
    EXPECT_FALSE(menu->levelSelectionAirport->activeSelf());
    EXPECT_FALSE(menu->loadingScreen->activeSelf());
    // The stored flag is what separates the two presses: the first one sets it and shows the
    // offer, the second one finds it and goes on to loading.
    EXPECT_EQ(PlayerPrefs::GetInt("GunUnlockPopup"), 1);

    menu->StartGameMissionSelection();
    EXPECT_TRUE(menu->loadingScreen->activeSelf());
    world.StepFrames(1);
    EXPECT_EQ(menu->text->text, "a");
    // The three tips are timed: "a" is up after one frame, "c" by 2.3 s, and the load may begin
    // only when "c" has had its time, which has passed at about 2.9 s.
    world.AdvanceSeconds(2.3f);
    EXPECT_EQ(menu->text->text, "c");
    EXPECT_FALSE(menu->load()) << "the load waits for the last tip";
    world.AdvanceSeconds(0.6f);
    // The menu goes with its scene once the mission scene is in.
    world.StepFrames(30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "GamePlay");
}

class SniperMissionListTest : public SniperFrontEndTest {
protected:
    MissionSelectionUIHandler* list = nullptr;
    GameObject* play = nullptr;

    // Builds the list while it is inactive, because the buttons and the list point at each other
    // and both directions must be set before either wakes.
    void MakeList(int buttons) {
        GameObject* go = GameObject::Create("List");
        go->SetActive(false);
        list = go->AddComponent<MissionSelectionUIHandler>();
        play = GameObject::Create("Play");
        list->playButton = play;
        for (int b = 0; b < buttons; ++b) {
            auto* button = GameObject::Create("Level" + std::to_string(b), &go->transform())
                               ->AddComponent<LevelButtonUIHandler>();
            button->missionUiHandler = list;
            list->buttonUIHanadler.emplace_back(button);
        }
        go->SetActive(true);
        world.StepFrames(1);
    }
};

TEST_F(SniperMissionListTest, TheSelectionStaysInsideTheButtonsForAnyOpenCount) {
    for (int open : {0, 1, 3, 5, 9}) {
        SCOPED_TRACE(open);
        *data->OpenCount(0) = open;
        MakeList(5);
        // The newest open level is chosen, held inside five buttons: 0 open gives 0, 3 gives 2, 5
        // gives 4 and 9 also gives 4.
        const int expected = open <= 0 ? 0 : (open > 5 ? 4 : open - 1);
        EXPECT_EQ(list->currentSeletedLevel, expected);
        EXPECT_EQ(data->currentLevelSelected, expected);
        // Locking follows the open count alone. With 0 open, all five buttons are locked although
        // level 0 is still the selection.
        for (int b = 0; b < 5; ++b) EXPECT_EQ(list->buttonUIHanadler[b]->locked, b >= open) << "button " << b;
        engine::Destroy(&list->gameObject());
        world.StepFrames(1);
    }
}

TEST_F(SniperMissionListTest, AClosedLevelIsSelectedButKeepsPlayHidden) {
    *data->OpenCount(0) = 2;
    // With two levels open, 1 is the last playable one, 3 is a closed button and 9 has no button
    // at all, so the three calls cover the three outcomes.
    MakeList(5);
    list->SetCurrentLevel(3);
    EXPECT_FALSE(play->activeSelf());
    EXPECT_EQ(data->currentLevelSelected, 3);
    list->SetCurrentLevel(1);
    EXPECT_TRUE(play->activeSelf());
    EXPECT_EQ(data->currentLevelSelected, 1);
    list->SetCurrentLevel(9);
    EXPECT_EQ(data->currentLevelSelected, 1) << "a level outside the list is ignored";
}

// Each of the seven guns has its picture on the mission list; the list shows the selected gun's.
TEST_F(SniperMissionListTest, TheListShowsTheSelectedGunsPicture) {
    // Takes the first, a middle and the last gun, so both ends of the picture names are covered.
    for (int gun : {0, 3, 6}) {
        SCOPED_TRACE(gun);
        data->SetSelectedGun(gun);
        GameObject* go = GameObject::Create("List");
        go->SetActive(false);
        list = go->AddComponent<MissionSelectionUIHandler>();
        list->gunImage = GameObject::CreateWith<engine::ui::RectTransform>("Gun")->AddComponent<engine::ui::Image>();
        go->SetActive(true);
        // No frame is stepped between showing the list and this check, so the picture has to be
        // set during activation.
        EXPECT_EQ(list->gunImage->sprite.name, MissionSelectionUIHandler::GunRenderName(gun));
        engine::Destroy(go);
        world.StepFrames(1);
    }
}

}  // namespace
