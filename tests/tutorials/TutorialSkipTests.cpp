// Skipping the tutorial for a rewarded video, with the ad network's outcomes scripted: only a paid video
// records the tutorial as done and leaves for the city; the tutorial scene's delayed completions and hub
// handlers go with it.
#include <gtest/gtest.h>

#include "city/TrafficCarHealth.h"
#include "core/TQConstants.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "hero/EventManager.h"
#include "tests/core/MenuTestKit.h"
#include "tests/tutorials/TutorialTestKit.h"
#include "tutorials/TutorialCallBacks.h"

namespace {

using engine::SceneManager;

constexpr const char* kTutorialUnderTest = "TutorialUnderTest";

class TutorialSkipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The city is registered under its real name with nothing in it, enough for the load to
        // succeed and for Active() to report it.
        SceneManager::RegisterScene(TQConstants::GAMEPLAY_SCENE_NAME, [] {});
        // The rig and hooks are made inside the builder, so their objects belong to the tutorial
        // scene and go with it when the city loads. Until LoadScene runs the builder, rig, notice
        // and hooks are null; once the city has loaded, the objects they lead to must not be used.
        SceneManager::RegisterScene(kTutorialUnderTest, [this] {
            rig = std::make_unique<tuttest::ControllerRig>(4, [this](TutorialController& c) {
                notice = engine::GameObject::Create("AdNotAvailable");
                notice->SetActive(false);
                c.AdNotAvailable = notice;
            });
            hooks = engine::GameObject::Create("TutorialCallBacks")->AddComponent<QRV::TutorialCallBacks>();
        });
        world.LoadScene(kTutorialUnderTest);
        world.StepFrames(1);
    }
    std::string Active() const { return SceneManager::GetActiveScene().name(); }

    engine::testing::World world;
    std::unique_ptr<tuttest::ControllerRig> rig;
    engine::GameObject* notice = nullptr;
    QRV::TutorialCallBacks* hooks = nullptr;
};

TEST_F(TutorialSkipTest, WithNoVideoTheNoticeShowsForHalfASecondAndNothingElse) {
    // Without SetVideoReady there is no video to show: the notice is up at 0.45 s and gone by
    // 0.55.
    menutest::AdDouble ads;
    rig->controller->SkipTutorial();
    EXPECT_TRUE(notice->activeSelf());
    world.AdvanceSeconds(0.45f);
    EXPECT_TRUE(notice->activeSelf());
    world.AdvanceSeconds(0.1f);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(ads.videoRequests(), 0);
    EXPECT_EQ(Active(), kTutorialUnderTest);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialDone", 0), 0);
}

TEST_F(TutorialSkipTest, ARewardedVideoRecordsTheTutorialAndLoadsTheCityFromAnEarlyStep) {
    menutest::AdDouble ads;
    ads.SetVideoReady(true);
    rig->controller->CurrentIndexCompletedDelayed(3.0f);  // a lesson's completion still pending
    rig->controller->SkipTutorial();
    ASSERT_EQ(ads.videoRequests(), 1);
    EXPECT_EQ(Active(), kTutorialUnderTest) << "nothing happens before the reward";
    ads.Grant();
    // Gives the scene change the frames it needs to take effect.
    world.StepFrames(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialDone", 0), 1);
    EXPECT_EQ(Active(), TQConstants::GAMEPLAY_SCENE_NAME);
    EXPECT_EQ(TutorialController::Instance(), nullptr);
    // The lesson's pending completion and the hub handlers left with the tutorial scene.
    EXPECT_FALSE(QRV::EventManager::onJumpStarted.HasSubscribers());
    EXPECT_FALSE(QRV::EventManager::fireTorchChangedEvent.HasSubscribers());
    EXPECT_FALSE(QRV::EventManager::onTorandoChangeEvent.HasSubscribers());
    // Passes the 3 s of the lesson's completion, which would fire here if it had outlived its
    // scene.
    world.AdvanceSeconds(5.0f);
    EXPECT_EQ(Active(), TQConstants::GAMEPLAY_SCENE_NAME);
    const auto progression = menutest::SecondServiceEvents("progression");
    bool completedSent = false;
    // Both words have to appear in the same event; two events with one word each do not count.
    for (const auto& p : progression)
        if (p.dump().find("Tutorial") != std::string::npos && p.dump().find("Completed") != std::string::npos)
            completedSent = true;
    EXPECT_TRUE(completedSent);
}

TEST_F(TutorialSkipTest, AVideoThatFailsOrClosesWithoutItsRewardLeavesThePlayerInTheTutorial) {
    // One pass fails the show, the other closes the video unrewarded. The rig is shared, so the
    // second pass also proves that a failed skip leaves the controller able to try again.
    for (bool fails : {true, false}) {
        menutest::AdDouble ads;
        ads.SetVideoReady(true);
        if (fails) ads.FailNextShow();
        rig->controller->SkipTutorial();
        if (!fails) {
            EXPECT_EQ(ads.videoRequests(), 1);
        }
        world.StepFrames(3);
        if (!fails) {
            world.StepFrames(1);
            // Closing with false gives no reward, and the result confirms there was an ad to
            // close; otherwise this pass would prove nothing.
            EXPECT_TRUE(menutest::AdDouble::sim().CloseShownAd(false)) << "the video was on screen";
        }
        world.AdvanceSeconds(1.0f);
        EXPECT_EQ(Active(), kTutorialUnderTest) << "fails " << fails;
        EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialDone", 0), 0) << "fails " << fails;
        // A skip without its reward must not move the tutorial on by a step either.
        EXPECT_EQ(rig->controller->currentIndex, 0);
    }
}

}  // namespace
