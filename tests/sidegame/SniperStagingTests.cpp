/*
 * Checks timed stage effects: a cut scene, the first level's guide, a glitch flash, a helicopter
 * crash and a flicker that removes its object. Each test wires one component to plain objects and
 * moves the world's clock to just before and just after the moment of interest. Counters such as
 * starts, ends and flashes show that an effect ran the right number of times, and the objects'
 * active state shows its result. Tests that change the global time scale set it back to 1 before
 * they end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "sidegame/DestroyHelicopterAfterDelay.h"
#include "sidegame/FlikerEffect.h"
#include "sidegame/GlithEffect.h"
#include "sidegame/Level2CutScene.h"
#include "sidegame/LevelOneTutorial.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

TEST(SniperStagingTest, ACutSceneWhoseEndComesBeforeItsStartStillRunsBothOnce) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("CutScene");
    go->SetActive(false);
    auto* cut = go->AddComponent<Level2CutScene>();
    // The start is due at 2 s and the end at 1 s, so the two timers fire in reverse order.
    cut->delay = 2;
    cut->timeOfcutscene = 1.0f;
    GameObject* hud = GameObject::Create("GamePlay");
    cut->gamePlay = hud;
    go->SetActive(true);
    // At 1.2 s only the end has fired; at 2.4 s the start has followed. The further 3 s show that
    // neither timer repeats.
    world.AdvanceSeconds(1.2f);
    EXPECT_EQ(cut->ends(), 1);
    EXPECT_EQ(cut->starts(), 0);
    world.AdvanceSeconds(1.2f);
    EXPECT_EQ(cut->starts(), 1);
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(cut->starts(), 1);
    EXPECT_EQ(cut->ends(), 1);
    EXPECT_FALSE(hud->activeSelf()) << "the late start leaves the HUD hidden, as the order says";
}

TEST(SniperStagingTest, TheGuideHoldsTheSliderAt55OncePast20AndThenShowsFire) {
    engine::testing::World world;
    auto* slider = GameObject::CreateWith<engine::ui::RectTransform>("Zoom")->AddComponent<engine::ui::Slider>();
    // Widens the range so that the values 10, 21 and 55 used below fit into it.
    slider->SetMaxValue(100.0f);
    GameObject* fire = GameObject::Create("Fire");
    GameObject* hint = GameObject::Create("FireHint");
    auto* guide = GameObject::Create("Guide")->AddComponent<LevelOneTutorial>();
    guide->sliderValue = slider;
    guide->sliderObject = &slider->gameObject();
    guide->shootButton = fire;
    guide->shootButtonTutorial = hint;
    // Stands in for the level's start; the guide then checks the slider in each stepped frame.
    guide->OnStartLevel();
    world.StepFrames(1);
    EXPECT_TRUE(slider->gameObject().activeSelf());
    EXPECT_FALSE(fire->activeSelf());
    slider->SetValue(10.0f);
    world.StepFrames(1);
    EXPECT_FALSE(fire->activeSelf()) << "between 0 and 20 nothing changes";
    slider->SetValue(21.0f);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 55.0f);
    // Locked against the player at the same moment it jumps to 55, so the zoom cannot be moved
    // away before the shot.
    EXPECT_FALSE(slider->interactable());
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_TRUE(hint->activeSelf());
    slider->SetValue(30.0f);  // locked, but code may still move it: it is pulled back to 55
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 55.0f);
    // Frames still run at scale 0 although game time stands still, so the guide can notice the
    // pause and hide the slider.
    engine::Time::SetTimeScale(0.0f);
    world.StepFrames(1);
    EXPECT_FALSE(slider->gameObject().activeSelf()) << "paused: the guide hides";
    engine::Time::SetTimeScale(1.0f);
}

TEST(SniperStagingTest, TheGlitchFlashesAfterItsDelayAndStopsWhenHidden) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Glitch");
    go->SetActive(false);
    auto* glitch = go->AddComponent<GlithEffect>();
    glitch->red = GameObject::Create("Red");
    glitch->black = GameObject::Create("Black");
    // Both layers start hidden, so either one being active later means that a flash is running.
    glitch->red->SetActive(false);
    glitch->black->SetActive(false);
    go->SetActive(true);
    world.AdvanceSeconds(1.4f);
    EXPECT_EQ(glitch->flashes(), 0);
    // Brings the total to about 1.53 s. No flash had begun at 1.4 s, so the first one starts
    // inside this short step and is still running at its end.
    world.AdvanceSeconds(0.13f);
    EXPECT_EQ(glitch->flashes(), 1);
    EXPECT_TRUE(glitch->red->activeSelf() || glitch->black->activeSelf()) << "mid-flash";
    // Hidden in the middle of a flash: both layers must be switched off at once, since they are
    // separate objects and would otherwise stay on the screen.
    go->SetActive(false);
    EXPECT_FALSE(glitch->red->activeSelf());
    EXPECT_FALSE(glitch->black->activeSelf());
    world.AdvanceSeconds(5.0f);
    EXPECT_EQ(glitch->flashes(), 1) << "hidden, it never flashes again";
}

TEST(SniperStagingTest, TheHelicopterFallsAfterOneAndAHalfRealSecondsEvenPaused) {
    engine::testing::World world;
    GameObject* heli = GameObject::Create("Helicopter");
    GameObject* boom = GameObject::Create("Explosion");
    boom->SetActive(false);
    auto* crash = GameObject::Create("Crash")->AddComponent<DestroyHelicopterAfterDelay>();
    crash->obj = heli;
    crash->explosion = boom;
    // Stopped before Explode is called, so the whole delay passes at scale 0 and a timer on game
    // time would never run out.
    engine::Time::SetTimeScale(0.0f);
    crash->Explode();
    world.AdvanceSeconds(1.4f);
    EXPECT_FALSE(boom->activeSelf());
    // The body is added only when the fall begins; until then nothing lets the helicopter drop.
    EXPECT_EQ(heli->GetComponent<engine::Rigidbody>(), nullptr);
    // From 1.4 s to 1.6 s, which brackets the 1.5 s delay.
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(boom->activeSelf());
    ASSERT_NE(heli->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(heli->GetComponent<engine::Rigidbody>()->mass(), 100.0f);
    engine::Time::SetTimeScale(1.0f);

    GameObject* spark = GameObject::Create("Spark");
    spark->AddComponent<FlikerEffect>()->StartFlicker();
    // A Ref reads as false once its object is destroyed, while the raw pointer would dangle. The
    // waits end at 3.9 s and 4.1 s, on either side of the 4 s.
    engine::Ref<GameObject> ref(spark);
    world.AdvanceSeconds(3.9f);
    EXPECT_TRUE(ref);
    world.AdvanceSeconds(0.2f);
    EXPECT_FALSE(ref) << "removed after 4 s";
}

}  // namespace
