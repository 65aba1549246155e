// The review launched at most once per run, the daily reminders, the rate dialog's layout, the tracking
// explainers and the consent scene's terms panel and links.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/StoreLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/StoreServices.h"
#include "services/ATTDialog.h"
#include "services/DailyNotification.h"
#include "services/GooglePlayReviewManager.h"
#include "services/HrefManager.h"
#include "services/RateUsOrientationManager.h"
#include "services/UserConsentManager.h"
#include "tests/engine/testing/World.h"
#include "tests/engine/testing/LogLines.h"

namespace {

using engine::GameObject;
using platform::Outcome;

using engine::testing::Logged;

// Checks the review prompt, the reminders, the dialogs and the consent screen against simulated
// services and a simulated clock. A test builds the objects, sets their fields and lets frames or
// seconds pass so that start-up code and delayed callbacks run, then reads log lines, service
// records, stored preferences or the active layouts. Log lines and analytics events are counted,
// not merely searched for, so a repeated action shows up. The screen orientation and the URL
// opener are global, and the tests that change them put them back at the end.
int ByteBrewEvents(const std::string& name) {
    std::ifstream in(platform::AnalyticsLog::path());
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Parsing without exceptions lets a malformed line count as no event instead of ending the
        // test.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("service", "") == "secondService" && j.value("event", "") == name) ++n;
    }
    return n;
}

TEST(ReviewTest, TheReviewLaunchesAtMostOncePerRun) {
    engine::testing::World world;
    // The accessor returns a reference, so the assignment changes the stored setting itself.
    GooglePlayReviewManager::EnableInAppReview() = false;
    EXPECT_FALSE(GooglePlayReviewManager::ShowRateUsDialog());
    EXPECT_EQ(Logged("Cannot Show inApp Review its Disabled."), 1);

    GooglePlayReviewManager::EnableInAppReview() = true;
    // Being enabled is not enough: the review info has to be preloaded by loadData, whose answer
    // takes some simulated time.
    EXPECT_FALSE(GooglePlayReviewManager::ShowRateUsDialog()) << "nothing preloaded yet";
    GooglePlayReviewManager::loadData();
    world.AdvanceSeconds(0.5f);
    ASSERT_TRUE(GooglePlayReviewManager::hasReviewInfo());
    EXPECT_TRUE(GooglePlayReviewManager::ShowRateUsDialog());
    // The call above only starts the launch; its result and log line arrive while the clock runs.
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(platform::StoreServices::Get().reviewFlowsLaunched, 1);
    EXPECT_EQ(Logged("inAppReviewDialog Showing"), 1);

    // Emptied so that the next count covers the second request alone.
    engine::Debug::ClearCapture();
    // The launch consumed the preloaded info and nothing loaded it again, so the request is
    // refused although reviews are still enabled.
    EXPECT_FALSE(GooglePlayReviewManager::ShowRateUsDialog());
    EXPECT_EQ(Logged("Review Manager is Null or _playReviewInfo is Null"), 1);
    EXPECT_EQ(GooglePlayReviewManager::reviewFlowsOpened(), 1);
}

TEST(ReviewTest, AFailedLaunchAlsoUsesTheRequestUp) {
    engine::testing::World world;
    GooglePlayReviewManager::EnableInAppReview() = true;
    GooglePlayReviewManager::loadData();
    world.AdvanceSeconds(0.5f);
    // Queues a failure for the launch only; the info was already loaded half a second earlier.
    platform::StoreServices::Get().reviewLaunchScript.Push(Outcome::Failure("ErrorPlayStoreNotFound", 0.0));
    // Still true, because the failure comes later and is reported in the log, not through the
    // return value.
    EXPECT_TRUE(GooglePlayReviewManager::ShowRateUsDialog());
    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(Logged("inAppReviewDialog Error While Showing..: ErrorPlayStoreNotFound"), 1);
    // The failed launch has used the info up as well, so the failure does not leave a second
    // attempt open.
    EXPECT_FALSE(GooglePlayReviewManager::ShowRateUsDialog());
}

TEST(DailyNotificationTest, ThreeRepeatingRemindersAreRescheduledOncePerRun) {
    engine::testing::World world;
    auto& service = platform::notifications::LocalNotifications::Get();
    // Plays a reminder left by an earlier run. It must be gone once the component has started, or
    // the list would hold four.
    service.SendNotification({99, "old", "from the last run", 10.0, 0.0, "DailyNotification", {}});
    auto* reminders = GameObject::Create("Reminders")->AddComponent<DailyNotification>();
    // The texts are set after AddComponent but before the first frame, which is when the component
    // schedules its reminders.
    reminders->D1NotificationText = "one";
    reminders->D3NotificationText = "three";
    reminders->D7NotificationText = "seven";
    world.StepFrames(1);

    // The order matters, since the loop compares by index: 24, 72 and 168 hours are 1, 3 and 7
    // days.
    const struct {
        int id;
        const char* text;
        double hours;
    } expected[] = {{1234, "one", 24}, {4567, "three", 72}, {8910, "seven", 168}};
    ASSERT_EQ(service.scheduled.size(), 3u) << "the last run's reminder is cancelled";
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& n = service.scheduled[i];
        EXPECT_EQ(n.id, expected[i].id);
        EXPECT_EQ(n.text, expected[i].text);
        EXPECT_EQ(n.title, DailyNotification::kProductName);
        // The first delay equals the repeat interval: 24 hours give 86,400 s for the first
        // reminder, and 168 hours give 604,800 s for the last.
        EXPECT_DOUBLE_EQ(n.fireInSeconds, expected[i].hours * 3600.0);
        EXPECT_DOUBLE_EQ(n.repeatSeconds, expected[i].hours * 3600.0);
        EXPECT_EQ(n.channel, "DailyNotification");
    }
    ASSERT_EQ(service.channels.size(), 1u);
    EXPECT_EQ(service.channels[0].description, "Generic notifications");

    // The pending list on disk is what the device keeps.
    const auto text = engine::File::ReadAllText(engine::Path::Combine(
        engine::Application::persistentDataPath(), platform::notifications::LocalNotifications::kPendingFile));
    ASSERT_TRUE(text);
    const auto doc = nlohmann::json::parse(*text);
    ASSERT_EQ(doc["pending"].size(), 3u);
    // The file keeps the order of scheduling, so index 2 is the seven-day reminder.
    EXPECT_EQ(doc["pending"][2]["id"], 8910);
    EXPECT_EQ(doc["pending"][2]["repeatSeconds"], 168 * 3600.0);

    // A second scene with the component schedules nothing new.
    service.scheduled.clear();
    GameObject::Create("Reminders2")->AddComponent<DailyNotification>();
    world.StepFrames(1);
    // The list was emptied just before, so even one new reminder would show here.
    EXPECT_TRUE(service.scheduled.empty());
}

TEST(RateDialogTest, TheLayoutFollowsOrientationAndDialogType) {
    using O = engine::ScreenOrientation;
    // Upside-down portrait counts as portrait, and both landscape directions count as landscape.
    // Type 1 selects the Type1 layouts, while 2 and the out-of-range 7 both end at Type2.
    const struct {
        O orientation;
        int type;
        const char* shown;
    } cases[] = {
        {O::Portrait, 1, "PortraitDialogType1"},        {O::PortraitUpsideDown, 1, "PortraitDialogType1"},
        {O::LandscapeLeft, 1, "LandscapeDialogType1"},  {O::LandscapeRight, 2, "LandscapeDialogType2"},
        {O::Portrait, 2, "PortraitDialogType2"},        {O::LandscapeLeft, 7, "LandscapeDialogType2"},
    };
    for (const auto& c : cases) {
        // A new world for each row keeps the previous row's dialog and layouts out of this one.
        engine::testing::World world;
        engine::Screen::orientation = c.orientation;
        GooglePlayReviewManager::ReviewDialogType() = c.type;
        GameObject* dialog = GameObject::Create("RateUs");
        // The dialog stays inactive until its four layout references are assigned, since the
        // manager picks a layout when it is enabled.
        dialog->SetActive(false);
        auto* manager = dialog->AddComponent<RateUsOrientationManager>();
        std::vector<GameObject*> layouts;
        for (const char* name : {"LandscapeDialogType1", "PortraitDialogType1", "LandscapeDialogType2", "PortraitDialogType2"}) {
            layouts.push_back(GameObject::Create(name, &dialog->transform()));
            layouts.back()->SetActive(false);
        }
        manager->LandscapeDialogType1 = layouts[0];
        manager->PortraitDialogType1 = layouts[1];
        manager->LandscapeDialogType2 = layouts[2];
        manager->PortraitDialogType2 = layouts[3];
        dialog->SetActive(true);
        // Compares all four layouts, so it also catches a second layout left active beside the
        // right one.
        for (GameObject* layout : layouts)
            EXPECT_EQ(layout->activeSelf(), layout->name() == c.shown) << c.shown << " vs " << layout->name();
    }
    // The orientation is static and would otherwise carry over into later tests.
    engine::Screen::orientation = O::LandscapeLeft;
}

TEST(TrackingExplainerTest, LandscapeRightGivesTheCustomPortraitAndTheDialogLandscape) {
    engine::testing::World world;
    engine::Screen::orientation = engine::ScreenOrientation::LandscapeRight;
    // Layouts start inactive, so one found active afterwards was switched on by its component.
    auto make = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go;
    };
    auto* att = GameObject::Create("ATT")->AddComponent<ATTDialog>();
    att->portrait = make("p1");
    att->landscape = make("l1");
    auto* custom = GameObject::Create("Custom")->AddComponent<CustomATT>();
    custom->portait = make("p2");
    custom->landscape = make("l2");
    world.StepFrames(1);
    // The two components read LandscapeRight differently: ATTDialog shows its landscape layout and
    // CustomATT its portrait one. Giving both the same orientation check would break one half of
    // this test.
    EXPECT_TRUE(att->landscape->activeSelf());
    EXPECT_FALSE(att->portrait->activeSelf());
    EXPECT_TRUE(custom->portait->activeSelf());
    EXPECT_FALSE(custom->landscape->activeSelf());
    engine::Screen::orientation = engine::ScreenOrientation::LandscapeLeft;
}

class ConsentTest : public ::testing::Test {
protected:
    ConsentTest() {
        StoreLinks::Reload();
        // The scene is registered as a function that LoadScene runs, so the objects are created as
        // part of the load.
        engine::SceneManager::RegisterScene("UserConsent", [] {
            GameObject* go = GameObject::Create("Consent");
            auto* consent = go->AddComponent<UserConsentManager>();
            consent->TermsPanel = GameObject::Create("TermsPanel", &go->transform());
            consent->loadingFillImage = GameObject::Create("Fill")->AddComponent<engine::ui::Image>();
        });
        world.LoadScene("UserConsent");
        // The pointers made in the scene function are local to it, so the component has to be
        // searched for after the load.
        manager = engine::FindObjectOfType<UserConsentManager>();
    }
    // A destructor's body runs before its members are destroyed, so the links are reloaded while
    // the world still exists.
    ~ConsentTest() override { StoreLinks::Reload(); }

    engine::testing::World world;
    UserConsentManager* manager = nullptr;
};

TEST_F(ConsentTest, StartEventsBarAndAcceptance) {
    ASSERT_NE(manager, nullptr);
    // The steps stop at 3.9 s and 4.1 s, just before and just after the event due at 4 s.
    world.AdvanceSeconds(3.9f);
    EXPECT_EQ(ByteBrewEvents("VelkordamGameStart"), 0);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(ByteBrewEvents("VelkordamGameStart"), 1) << "4 s after the scene started";
    // Brings the clock to 6.5 s. The bar reaches 0.8 at 13 s, so half that time gives 0.4.
    world.AdvanceSeconds(6.5f - 4.1f);
    EXPECT_NEAR(manager->loadingFillImage->fillAmount(), 0.4f, 0.01f);

    manager->OnClickYes();
    EXPECT_TRUE(manager->userConsent);
    EXPECT_FALSE(manager->TermsPanel->activeSelf());
    // Both keys are on disk at once: a store opened afresh (as after a kill) reads them.
    const std::string dir = world.dataDir();
    engine::PlayerPrefs::ResetForTests();  // dropped unsaved, as a kill would
    // With the store in memory dropped, the two reads below can only come from disk, so OnClickYes
    // must have saved the keys itself.
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("userConsent"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TermsShown"), 1);

    // The press came at 6.5 s, which makes the second event due at 10.5 s; the steps stop at 10.4
    // s and 10.6 s.
    world.AdvanceSeconds(3.9f);
    EXPECT_EQ(ByteBrewEvents("VelkordamGameStart"), 1);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(ByteBrewEvents("VelkordamGameStart"), 2) << "4 s after the press";
    world.AdvanceSeconds(13.0f - 10.6f);
    EXPECT_NEAR(manager->loadingFillImage->fillAmount(), 0.8f, 0.01f) << "13 s in";
    // At 18 s the bar still stands at 0.8, so it stops there and does not go on to full.
    world.AdvanceSeconds(5.0f);
    EXPECT_FLOAT_EQ(manager->loadingFillImage->fillAmount(), 0.8f) << "never further";
}

TEST_F(ConsentTest, LinksOpenTheFirstMatchingRecordOnlyAndUnknownIdsNothing) {
    std::vector<std::string> opened;
    // Records each address instead of opening it. The lambda refers to the local vector, so it
    // must not outlive this test.
    engine::Application::SetURLOpener([&](const std::string& url) { opened.push_back(url); });
    GameObject* textGo = GameObject::Create("Terms");
    auto* text = textGo->AddComponent<engine::ui::Text>();
    text->linkIds = {"policy", "unknown", "nowhere"};
    auto* links = textGo->AddComponent<HrefManager>();
    // Two records share the id "policy". Only the first may act, so one click must add one
    // address, that of the privacy policy.
    links->hyperLinkDetails = {{"policy", StoreLinks::kPrivacyPolicy},
                               {"policy", StoreLinks::kRateUs},
                               {"unknown", "https://elsewhere.example/"}};
    // The frame gives the link component its start-up before the first click.
    world.StepFrames(1);
    EXPECT_TRUE(text->ClickLink("policy"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], StoreLinks::Address(StoreLinks::kPrivacyPolicy));
    // A record naming an address instead of a link setting opens nothing; an id with no record neither.
    text->ClickLink("unknown");
    text->ClickLink("nowhere");
    // An id missing from linkIds makes ClickLink answer false.
    EXPECT_FALSE(text->ClickLink("not-in-the-text"));
    EXPECT_EQ(opened.size(), 1u);
    // Disabled, the text's clicks no longer reach it.
    textGo->SetActive(false);
    text->ClickLink("policy");
    EXPECT_EQ(opened.size(), 1u);

    // Declining opens the privacy policy too. It is the second address in the list, because the
    // click on the disabled text added none.
    manager->OnClickNo();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], StoreLinks::Address(StoreLinks::kPrivacyPolicy));
    // Removes the lambda before the vector it refers to goes out of scope.
    engine::Application::SetURLOpener(nullptr);
}

}  // namespace
