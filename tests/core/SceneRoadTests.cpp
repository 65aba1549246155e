// The screens between scenes: splash, loading texts and tips, the intro cut-scene with its controls, the
// legacy menu, and the small menu pieces that guard against bad data (arena prices, links, scene changes).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ArenaSelectionPanelHandler.h"
#include "core/CutSceneControls.h"
#include "core/DisableLoading.h"
#include "core/GlobalGameManager.h"
#include "core/IntroCutsceneScript.h"
#include "core/LoadingSmoothSceneScript.h"
#include "core/LoadingTips.h"
#include "core/LoadingTipsData.h"
#include "core/MainMenuManager.h"
#include "core/NewSplash.h"
#include "core/PermenentUIPanelHandler.h"
#include "core/SplashScript.h"
#include "core/StoreLinks.h"
#include "core/TQConstants.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Application.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/MenuTestKit.h"
#include "tests/core/SoundTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Ref;
using engine::SceneManager;

std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }

// Counts the progression events that match both fields. An event lacking one of the keys yields an
// empty string, so it fails to match and does not raise an error.
int CountProgressions(const std::string& type, const std::string& environment) {
    int n = 0;
    for (const auto& p : menutest::SecondServiceEvents("progression"))
        if (p.value("type", "") == type && p.value("environment", "") == environment) ++n;
    return n;
}

// --- splash and loading screens ---

TEST(SplashTest, LoadsItsSceneThreeSecondsAfterItStarts) {
    engine::testing::World world;
    SceneManager::RegisterScene("SplashTarget", [] {});
    // The builder runs when the scene is loaded, so the splash's fields are set before its Start
    // in the first stepped frame.
    SceneManager::RegisterScene("SplashUnderTest", [] {
        auto* splash = GameObject::Create("Splash")->AddComponent<SplashScript>();
        splash->levelName = "SplashTarget";
        splash->timepassStrings = menutest::TextObject("Line");
        splash->loadingFillImage = menutest::ImageObject("Fill");
    });
    // A slowed clock is set first to show that the splash puts it back to 1. Left at 0.3, a three
    // second scaled wait would last ten seconds.
    engine::Time::SetTimeScale(0.3f);
    world.LoadScene("SplashUnderTest");
    world.StepFrames(1);  // Start
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    auto* splash = engine::FindObjectOfType<SplashScript>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->timepassStrings->text, "MOBILISING  QUORVEX WARRIORS");
    world.AdvanceSeconds(2.85f);
    EXPECT_EQ(ActiveScene(), "SplashUnderTest");
    // 0.8 * 2.88 / 13 is about 0.177, so the bar is still far from full shortly before the scene
    // changes.
    EXPECT_NEAR(splash->loadingFillImage->fillAmount(), 0.8f * 2.88f / 13.0f, 0.01f);
    // Together with the 2.85 s above this makes 3.45 s, safely beyond the three second mark.
    world.AdvanceSeconds(0.6f);
    EXPECT_EQ(ActiveScene(), "SplashTarget");
    EXPECT_EQ(menutest::SecondServiceEvents("SplashScene").size(), 1u);
}

TEST(SplashTest, TheLoadingTextGrowsItsDotsAndKeepsTheLastOne) {
    engine::testing::World world;
    auto* splash = menutest::Wired<NewSplash>("NewSplash", [](NewSplash& s) { s.timepassStrings = menutest::TextObject("Line"); });
    struct Sample {
        float at;
        const char* text;
    };
    float now = 0.0f;
    // The times count from the start of the test. Each round advances only by the difference, for
    // example 2 s from the first sample to the second. The last sample, at 10 s, shows that the
    // text stays at three dots and does not start over.
    for (const Sample& s : {Sample{1.0f, "LOADING"}, Sample{3.0f, "LOADING."}, Sample{5.0f, "LOADING.."},
                            Sample{6.5f, "LOADING..."}, Sample{10.0f, "LOADING..."}}) {
        world.AdvanceSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(splash->timepassStrings->text, s.text) << "at " << s.at;
    }
}

TEST(LoadingScreenTest, LoadingTextsTakeHalfASecondEachThenOneHundredIsTyped) {
    engine::testing::World world;
    auto* loading = menutest::Wired<LoadingSmoothSceneScript>("Loading", [](LoadingSmoothSceneScript& l) {
        l.loadingText = menutest::TextObject("Text");
        l.loadingTexts = {"Suiting up", "Checking the rope"};
    });
    world.StepFrames(1);
    EXPECT_EQ(loading->loadingText->text, "Suiting up");
    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(loading->loadingText->text, "Checking the rope");
    // The first half second uses up the second text's time. One second later only the first
    // character of "100" has been typed, and the 1.2 s that follow are enough for the rest.
    world.AdvanceSeconds(0.5f + 1.0f);
    EXPECT_EQ(loading->loadingText->text, "1") << "typing is under way";
    world.AdvanceSeconds(1.2f);
    EXPECT_EQ(loading->loadingText->text, "100");
}

TEST(LoadingScreenTest, TipsRestartTheirBarFromEmptyEachTimeTheOverlayIsShown) {
    engine::testing::World world;
    auto data = std::make_shared<LoadingTipsData>();
    data->tips = {"Swing high.", "Glide far."};
    auto* tips = menutest::Wired<LoadingTips>("Loading", [&](LoadingTips& t) {
        t.loadingText = menutest::TextObject("Tip");
        t.loadingFiller = menutest::ImageObject("Fill");
        t.tips = data;
    });
    // The tip is picked at random, so either one is right. It must already be there without a
    // frame having been stepped.
    EXPECT_TRUE(tips->loadingText->text == "Swing high." || tips->loadingText->text == "Glide far.");
    world.AdvanceSeconds(2.5f);
    // Half full after 2.5 s means that a full bar takes 5 s, which the 5.1 s step at the end
    // confirms.
    EXPECT_NEAR(tips->loadingFiller->fillAmount(), 0.5f, 0.02f);
    for (int round = 0; round < 2; ++round) {
        tips->gameObject().SetActive(false);
        // The bar is emptied on hiding, so an old fill level cannot flash up when the overlay is
        // next shown.
        EXPECT_FLOAT_EQ(tips->loadingFiller->fillAmount(), 0.0f);
        tips->gameObject().SetActive(true);
        world.StepFrames(1);
        // After one frame the bar may have moved a little, so the check allows less than 0.01
        // where an exact zero could fail.
        EXPECT_LT(tips->loadingFiller->fillAmount(), 0.01f) << "round " << round;
    }
    world.AdvanceSeconds(5.1f);
    EXPECT_FLOAT_EQ(tips->loadingFiller->fillAmount(), 1.0f);
}

TEST(LoadingScreenTest, TheTipsAssetLoadsAndAMissingOneGivesNoTips) {
    engine::testing::World world;
    EXPECT_FALSE(LoadingTipsData::Load("menus/loading_tips")->GetRandomTip().empty());
    // An asset that does not exist still gives an object, only with an empty list, so callers can
    // use the result without a null check.
    EXPECT_TRUE(LoadingTipsData::Load("menus/no_such_tips")->tips.empty());
    // With no tips there is no index to draw from, and the answer is an empty string.
    EXPECT_EQ(LoadingTipsData().GetRandomTip(), "");
}

TEST(LoadingScreenTest, TheOverlayHidesItselfTwoSecondsAfterEachShow) {
    engine::testing::World world;
    auto* overlay = menutest::Wired<DisableLoading>("Overlay", nullptr);
    // The second round repeats the same times after the overlay is shown again. It passes only if
    // each show starts a new two second wait: visible at 1.9 s, hidden at 2.1 s.
    for (int round = 0; round < 2; ++round) {
        world.AdvanceSeconds(1.9f);
        EXPECT_TRUE(overlay->gameObject().activeSelf()) << "round " << round;
        world.AdvanceSeconds(0.2f);
        EXPECT_FALSE(overlay->gameObject().activeSelf()) << "round " << round;
        overlay->gameObject().SetActive(true);
    }
}

// --- intro cut-scene ---

constexpr const char* kIntroScene = "IntroUnderTest";

// Starts every test with the intro scene running and its first frame done. The tutorial scene is
// registered empty, so reaching it can be seen by name without building its content.
class IntroTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterScene(TQConstants::TUTORIAL_SCENE_NAME, [] {});
        SceneManager::RegisterScene(kIntroScene, [] {
            auto* script = GameObject::Create("Intro")->AddComponent<IntroCutsceneScript>();
            // Only the cut-scene length is set here. It is added to the script's default wait of
            // 10 s, which puts the timer's end at 15 s.
            script->cutSceenTime = 5;
            script->loadingScreen = menutest::UiObject("Loading");
            script->loadingScreen->SetActive(false);
            script->AdNotAvailable = menutest::UiObject("AdNotAvailable");
            script->AdNotAvailable->SetActive(false);
        });
        // Counting loads catches a second load of the tutorial, which the active scene's name
        // alone would not reveal.
        loads = SceneManager::sceneLoaded.Subscribe([this](engine::Scene s, engine::LoadSceneMode) {
            if (s.name() == TQConstants::TUTORIAL_SCENE_NAME) ++tutorialLoads;
        });
        world.LoadScene(kIntroScene);
        world.StepFrames(1);  // Start
        // The builder creates the script during the load, so it can only be looked up afterwards.
        // If the lookup fails, the fatal assertion here keeps the test body from running with a
        // null pointer.
        intro = engine::FindObjectOfType<IntroCutsceneScript>();
        ASSERT_NE(intro, nullptr);
    }

    engine::testing::World world;
    menutest::AdDouble ads;
    IntroCutsceneScript* intro = nullptr;
    int tutorialLoads = 0;
    // Declared last and therefore destroyed first, so the handler is dropped before the counter it
    // writes to and before the world.
    engine::Subscription loads;
};

TEST_F(IntroTest, WithTheDefaultWaitTheTutorialLoadsAfterTenSecondsPlusTheCutScene) {
    // Both events are already recorded after the first frame: the cut-scene has begun and the main
    // menu counts as completed.
    EXPECT_EQ(CountProgressions("Started", "MainCutScene"), 1);
    EXPECT_EQ(CountProgressions("Completed", "MainMenu"), 1);
    // The two steps bracket the 15 s mark at 14.9 s and 15.1 s.
    world.AdvanceSeconds(14.9f);
    EXPECT_EQ(ActiveScene(), kIntroScene);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(ActiveScene(), TQConstants::TUTORIAL_SCENE_NAME);
    EXPECT_EQ(tutorialLoads, 1);
    EXPECT_EQ(CountProgressions("Completed", "MainCutScene"), 1);
}

TEST_F(IntroTest, SkippingWithAReadyVideoLoadsTheTutorialWhenTheRewardArrives) {
    // Must come before the skip, because the skip decides at once between requesting a video and
    // showing the notice.
    ads.SetVideoReady(true);
    world.AdvanceSeconds(2.0f);
    intro->SkipCutscene();
    ASSERT_EQ(ads.videoRequests(), 1);
    EXPECT_EQ(ads.videoPlacement(), Zorvanta::Placeholders::GamePlay);
    // The request alone must not change the scene. A second passes to show that the script really
    // waits for the reward.
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(ActiveScene(), kIntroScene) << "not before the reward";
    ads.Grant();  // the reward arrives a frame after the close, and the load follows
    EXPECT_EQ(ActiveScene(), TQConstants::TUTORIAL_SCENE_NAME);
    EXPECT_EQ(tutorialLoads, 1);
}

TEST_F(IntroTest, ARewardArrivingAsTheTimerEndsLoadsTheTutorialOnce) {
    ads.SetVideoReady(true);
    intro->SkipCutscene();
    // Stops just short of the timer's own end at 15 s, so the direct call below plays the timer's
    // part at a known moment.
    world.AdvanceSeconds(14.9f);
    // The timer's load and the reward in the same frame.
    intro->LoadTutorial();
    ads.Grant();
    // Moves the clock from 14.9 s to at least 15.4 s, past the timer's end, so a late load from
    // the timer itself would be counted as well.
    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(ActiveScene(), TQConstants::TUTORIAL_SCENE_NAME);
    EXPECT_EQ(tutorialLoads, 1);
    EXPECT_EQ(CountProgressions("Completed", "MainCutScene"), 1);
}

TEST_F(IntroTest, WithoutAVideoTheNoticeShowsForHalfASecondAndTheCutSceneGoesOn) {
    intro->SkipCutscene();
    EXPECT_EQ(ads.videoRequests(), 0);
    EXPECT_TRUE(intro->AdNotAvailable->activeSelf());
    // The notice is checked at 0.45 s and 0.55 s, on either side of its half second.
    world.AdvanceSeconds(0.45f);
    EXPECT_TRUE(intro->AdNotAvailable->activeSelf());
    world.AdvanceSeconds(0.1f);
    EXPECT_FALSE(intro->AdNotAvailable->activeSelf());
    // Added to the 0.55 s already spent, this goes past 15 s. The failed skip must neither have
    // stopped nor restarted the timer, as a restart would still be caught only beyond this span.
    world.AdvanceSeconds(15.0f);
    EXPECT_EQ(ActiveScene(), TQConstants::TUTORIAL_SCENE_NAME);
}

TEST(CutSceneControlsTest, MutingFollowsTheSourceAndLeavingRestoresTheListener) {
    engine::testing::World world;
    SceneManager::RegisterScene("AfterCutscene", [] {});
    // 0.7 is neither silent nor full, so a listener that was merely reset to 1 on leaving would be
    // told apart from one that was restored.
    engine::AudioListener::SetVolume(0.7f);
    auto* controls = menutest::Wired<CutSceneControls>("Controls", [](CutSceneControls& c) {
        c.source = GameObject::Create("Film")->AddComponent<engine::AudioSource>();
        c.sound = menutest::ImageObject("SoundIcon");
        // The icon begins dark so that the change to white in the first frame is visible.
        c.sound->color = engine::Color(0.2f, 0.2f, 0.2f, 1.0f);
        c.onSound.name = "on";
        c.offSound.name = "off";
    });
    world.StepFrames(1);
    EXPECT_EQ(controls->sound->color, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    struct Step {
        float source;
        const char* icon;
    };
    // Each call flips the state, starting with mute. Sound on sets the listener to 1, not to the
    // earlier 0.7. The list ends muted on purpose, so that leaving the scene has a silence to
    // undo.
    for (const Step& s : {Step{0.0f, "off"}, Step{1.0f, "on"}, Step{0.0f, "off"}}) {
        controls->UpdateAudio();
        EXPECT_FLOAT_EQ(controls->source->volume, s.source);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), s.source);
        EXPECT_EQ(controls->sound->sprite.name, s.icon);
    }
    // Loading another scene removes the controls, and that is the moment the old volume has to
    // come back.
    world.LoadScene("AfterCutscene");
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f) << "the game is not left silent";
}

TEST(CutSceneControlsTest, TheSubtitleButtonFlipsTheSubtitlesAndShowsTheOtherIcon) {
    engine::testing::World world;
    auto* controls = menutest::Wired<CutSceneControls>("Controls", [](CutSceneControls& c) {
        c.subtitle = menutest::UiObject("Subtitles");
        c.subtitleIcon = menutest::ImageObject("SubtitleIcon");
        c.onSubtitle.name = "on";
        c.offSubtitle.name = "off";
    });
    // The subtitles begin shown, so the first press hides them and the second brings back both the
    // object and the "on" icon.
    controls->UpdateSubtitle();
    EXPECT_FALSE(controls->subtitle->activeSelf());
    EXPECT_EQ(controls->subtitleIcon->sprite.name, "off");
    controls->UpdateSubtitle();
    EXPECT_TRUE(controls->subtitle->activeSelf());
    EXPECT_EQ(controls->subtitleIcon->sprite.name, "on");
}

// --- legacy menu ---

TEST(LegacyMenuTest, TheExitDialogOpensOnEscapeAndStayClosesItOnlyWhenShown) {
    engine::testing::World world;
    // Created before the menu, since the clicks are counted on this manager's effects source.
    SoundManager* sound = soundtest::MakeSoundManager();
    auto* legacy = menutest::Wired<MainMenuManager>("Legacy", [](MainMenuManager& m) {
        m.exitPanel = menutest::UiObject("Exit");
        m.exitPanel->SetActive(false);
        m.buttonSound = soundtest::Clip("button");
    });
    // Counts anew on each call, so every check sees the total number of clips played so far.
    const auto sounds = [&] { return soundtest::PlayedOn(*sound->effects).size(); };
    legacy->Stay();
    world.StepFrames(1);
    EXPECT_FALSE(legacy->exitPanel->activeSelf());
    EXPECT_EQ(sounds(), 0u) << "Stay on a hidden dialog plays nothing";
    engine::InputInjector::TapKey(engine::KeyCode::Escape);
    // The tapped key is only seen by the menu when a frame runs.
    world.StepFrames(1);
    EXPECT_TRUE(legacy->exitPanel->activeSelf());
    legacy->Stay();
    world.StepFrames(1);
    EXPECT_FALSE(legacy->exitPanel->activeSelf());
    // The total of one covers both the Escape press and Stay, so opening by key and closing by
    // button together play a single click.
    EXPECT_EQ(sounds(), 1u);
    legacy->OnExit();
    world.StepFrames(1);
    EXPECT_TRUE(legacy->exitPanel->activeSelf());
    EXPECT_EQ(sounds(), 2u);
}

// --- permanent panel, arena list and links ---

TEST(PermanentPanelTest, HidesTheLoadingScreenInTheLegacySceneAndStopsListeningWhenDestroyed) {
    engine::testing::World world;
    SceneManager::RegisterScene(PermenentUIPanelHandler::kLegacyGameplayScene, [] {});
    auto* panel = menutest::Wired<PermenentUIPanelHandler>("Permanent", [](PermenentUIPanelHandler& p) {
        // The loading screen is a child of the panel, so it is carried along when the panel
        // outlives a scene change.
        p.loadingScreen = menutest::UiObject("Loading", &p.transform());
    });
    // Without this the scene load below would destroy the panel before it could react to the new
    // scene.
    engine::DontDestroyOnLoad(&panel->gameObject());
    EXPECT_EQ(PermenentUIPanelHandler::Instance.get(), panel);
    world.LoadScene(PermenentUIPanelHandler::kLegacyGameplayScene);
    EXPECT_FALSE(panel->loadingScreen->activeSelf());

    // Destroyed immediately, so the handler is gone before the events below are raised.
    engine::DestroyImmediate(&panel->gameObject());
    EXPECT_FALSE(PermenentUIPanelHandler::Instance);
    // Nothing may still call into the destroyed handler.
    SceneManager::activeSceneChanged.Raise(engine::Scene(), SceneManager::GetActiveScene());
    // A real scene change after the hand-raised event. There is no expectation to check, as a
    // leftover listener would show itself by calling into a destroyed object.
    world.LoadScene(PermenentUIPanelHandler::kLegacyGameplayScene);
}

TEST(ArenaListTest, OnlyAWholeAffordablePriceBuysTheArena) {
    engine::testing::World world;
    GameObject::Create("Global")->AddComponent<GlobalGameManager>();
    GameObject* shop = menutest::UiObject("Shop");
    auto* permanent = menutest::Wired<PermenentUIPanelHandler>("Permanent", [&](PermenentUIPanelHandler& p) { p.shopPanel = shop; });
    ASSERT_EQ(PermenentUIPanelHandler::Instance.get(), permanent);
    auto* arenas = menutest::Wired<ArenaSelectionPanelHandler>("Arenas", [](ArenaSelectionPanelHandler& a) {
        a.priceText = menutest::TextObject("Price");
    });
    // One price text with the balance expected after the press, starting from 1000, and whether
    // the shop should open.
    struct Case {
        const char* price;
        int coinsAfter;
        bool shopOpened;
    };
    // 250 leaves 750. "12x" must fail as a whole even though it begins with a number. Taking "-5"
    // at face value would raise the balance to 1005, and 99999999999 does not fit a 32-bit int.
    // Only 5000, a proper price above the balance, leads to the shop.
    for (const Case& c : {Case{"250", 750, false}, Case{"abc", 1000, false}, Case{"12x", 1000, false},
                          Case{"", 1000, false}, Case{"-5", 1000, false}, Case{"99999999999", 1000, false},
                          Case{"5000", 1000, true}}) {
        // Coins and shop are reset in every round, so no case depends on the result of the one
        // before it.
        PlayerPrefs::SetInt(TQConstants::COINS_PREF, 1000);
        shop->SetActive(false);
        arenas->priceText->text = c.price;
        arenas->currentlySelectedSectionIndex = 2;
        arenas->currentlySelectedLevelIndex = 3;
        arenas->buyButtonPressed();
        EXPECT_EQ(PlayerPrefs::GetInt(TQConstants::COINS_PREF), c.coinsAfter) << "price '" << c.price << "'";
        EXPECT_EQ(shop->activeSelf(), c.shopOpened) << "price '" << c.price << "'";
    }
    // Section 2 and level 3 are joined by a dash. The check comes once after the loop, so it does
    // not tell which press wrote the value.
    EXPECT_EQ(GlobalGameManager::Instance()->selectedLevel, "2-3");
}

// StoreLinks keeps its addresses between tests, so they are read again before and after each one.
// Otherwise the settings of one test would leak into the next.
class StoreLinksTest : public ::testing::Test {
protected:
    void SetUp() override { StoreLinks::Reload(); }
    void TearDown() override {
        // The asset root has to be put back before the reload, because the reload reads from
        // whatever root is set at that time.
        engine::Resources::SetAssetRoot("");
        StoreLinks::Reload();
    }
    engine::testing::World world;
};

TEST_F(StoreLinksTest, OnlyTheConfiguredLinksReachTheUrlOpener) {
    std::vector<std::string> opened;
    // The opener records addresses and opens nothing. It refers to the local list, which is why it
    // is taken out again at the end of the test.
    engine::Application::SetURLOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* key : {StoreLinks::kRateUs, StoreLinks::kMoreGames, StoreLinks::kPrivacyPolicy, StoreLinks::kTermsOfUse}) {
        // An empty address would make the comparison below meaningless, so the test stops here if
        // a key has none.
        ASSERT_FALSE(StoreLinks::Address(key).empty()) << key;
        EXPECT_TRUE(StoreLinks::Open(key));
        EXPECT_EQ(opened.back(), StoreLinks::Address(key));
    }
    const std::size_t before = opened.size();
    // Open expects one of the known keys. A full address passed in its place is just an unknown
    // key and must be refused without reaching the opener.
    EXPECT_FALSE(StoreLinks::Open("https://elsewhere.example/"));
    EXPECT_FALSE(StoreLinks::Open(""));
    EXPECT_EQ(opened.size(), before);
    engine::Application::SetURLOpener(nullptr);
}

TEST_F(StoreLinksTest, AMalformedSettingsFileOpensNothing) {
    const auto dir = std::filesystem::path(world.dataDir()) / "assets";
    std::filesystem::create_directories(dir / "settings");
    // The text breaks off after the first key, so it is not valid JSON. The temporary stream is
    // closed at the end of this statement, which puts the content on disk before the reload reads
    // it.
    std::ofstream(dir / "settings" / "links.json") << "{\"rateUs\": ";
    engine::Resources::SetAssetRoot(dir.string());
    // SetUp has already loaded links from the usual root, so they must be read again for the
    // broken file to have an effect.
    StoreLinks::Reload();
    EXPECT_EQ(StoreLinks::Address(StoreLinks::kRateUs), "");
    EXPECT_FALSE(StoreLinks::Open(StoreLinks::kRateUs));
    // The failure must also leave a trace in the log that names the settings file.
    EXPECT_TRUE(engine::Debug::CapturedContains("settings/links"));
}

}  // namespace
