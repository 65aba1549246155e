/*
 * Runs the whole animation demo scene and checks that its parts act together. The timeline drives
 * the bot, the cameras and the sound, so the tests advance the world to chosen moments and read
 * the state of each. Another test samples the picture frame by frame to keep the bot in view, and
 * the last one works the controls on the canvas. Each test registers the scene before loading it,
 * because loading goes by name.
 */
#include <gtest/gtest.h>

#include <utility>

#include "content/animation_demo/AnimationDemo.h"
#include "content/animation_demo/DemoBot.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

// The checks follow the timeline in order, so the times add up: changing one advance moves the
// later checks to another moment.
TEST(AnimationDemoTest, TimelineWalksTheBotCutsCamerasAndMakesItWave) {
    testing::World world;
    SceneManager::RegisterScene("AnimationDemo", content::BuildAnimationDemo);
    world.LoadScene("AnimationDemo");
    GameObject* bot = GameObject::Find("AnimationDemo/Bot");
    ASSERT_NE(bot, nullptr);
    auto* brain = bot->GetComponent<content::DemoBot>();
    auto* animator = bot->GetComponent<Animator>();
    auto* director = GameObject::Find("AnimationDemo")->GetComponent<PlayableDirector>();
    ASSERT_TRUE(brain && animator && director);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_EQ(Camera::main()->name(), "Wide");
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Head)->name(), "Head");

    world.AdvanceSeconds(2.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_GT(brain->footsteps, 2);
    EXPECT_GT(Vector3::Distance(bot->transform().position(), Vector3(0, 1, 0)), 2.0f);

    world.AdvanceSeconds(2.0f);  // 4.5 s: waving under the spotlight, seen from the close camera
    EXPECT_TRUE(GameObject::Find("AnimationDemo/Spotlight") != nullptr);
    // The last camera in the list is the one drawn on top, so this is the camera the player sees.
    EXPECT_EQ(Camera::allCameras().back()->name(), "Close");
    // During a cross-fade the gesture may still be the next state and not yet the current one, so
    // either is accepted.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Gesture") ||
                animator->GetNextAnimatorStateInfo(0).IsTag("Gesture"));
    EXPECT_EQ(brain->waves, 1);
    EXPECT_EQ(AudioWorld::Get().headless()->PlayCount("demo_wave"), 1);

    world.AdvanceSeconds(2.5f);  // 7 s: the timeline looped
    // Seven seconds have passed in all, so a time below 2 means the director went back to the
    // start.
    EXPECT_LT(director->time(), 2.0);
    EXPECT_FALSE(Debug::CapturedContains("failed"));
}

// Over many loops of the timeline, at the slowest and the fastest pace, the bot stays inside the picture of the
// camera that shows it (the top one by depth), at both the window's widest and narrowest aspects.
TEST(AnimationDemoTest, TheBotStaysInViewLoopAfterLoop) {
    for (const float pace : {0.5f, 3.0f})
        for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
            // A new world for each pace and window size, so that no position or timeline time
            // carries over.
            testing::World world;
            Screen::SetSize(w, h);
            SceneManager::RegisterScene("AnimationDemo", content::BuildAnimationDemo);
            world.LoadScene("AnimationDemo");
            GameObject* bot = GameObject::Find("AnimationDemo/Bot");
            ASSERT_NE(bot, nullptr);
            bot->GetComponent<content::DemoBot>()->walkSpeed = pace;
            // 3600 frames are a minute at 60 frames a second, enough for many passes of the
            // timeline and for a small drift per loop to add up.
            for (int frame = 0; frame < 60 * 60; ++frame) {
                world.StepFrames(1);
                // Looked up again on each frame because the timeline cuts between cameras.
                const Camera* shown = Camera::allCameras().back();
                const Vector3 v = shown->WorldToViewportPoint(bot->transform().position());
                // A positive z means in front of the camera; without it a point behind could still
                // give an x and y inside the range. The sides keep a margin of 5 percent, which at
                // 800 pixels wide is 40 pixels.
                ASSERT_TRUE(v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.0f && v.y < 1.0f)
                    << "pace " << pace << " at " << w << "x" << h << ", frame " << frame << ": the bot is at viewport ("
                    << v.x << ", " << v.y << ", " << v.z << ") of " << shown->name();
            }
        }
}

TEST(AnimationDemoTest, TheButtonMakesTheBotWaveAndTheSliderSetsItsPace) {
    testing::World world;
    SceneManager::RegisterScene("AnimationDemo", content::BuildAnimationDemo);
    world.LoadScene("AnimationDemo");
    auto* brain = GameObject::Find("AnimationDemo/Bot")->GetComponent<content::DemoBot>();
    auto* slider = GameObject::Find("Canvas/WalkSpeed")->GetComponent<ui::Slider>();
    ASSERT_TRUE(brain && slider);
    slider->SetValue(2.5f);
    // No frame has run since SetValue, so the slider must pass its value on at once.
    EXPECT_FLOAT_EQ(brain->walkSpeed, 2.5f);
    world.AdvanceSeconds(0.5f);  // before the timeline's own wave
    ASSERT_TRUE(world.Tap("Canvas/WaveButton"));
    world.AdvanceSeconds(1.5f);
    // About two seconds have passed, still ahead of the wave in the timeline, so the single wave
    // counted here comes from the button.
    EXPECT_EQ(brain->waves, 1);
}

}  // namespace
}  // namespace engine
