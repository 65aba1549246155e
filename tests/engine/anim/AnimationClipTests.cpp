/*
 * Checks how the clip player ends, repeats or holds a clip, and how it answers requests to play
 * one by name.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

TEST(AnimationClipPlayerTest, WrapModesEndLoopOrHold) {
    testing::World world;
    struct Case {
        WrapMode wrap;
        bool playingAfter;
        float timeAfter;
    };
    const Case cases[] = {
        {WrapMode::Once, false, 0.0f}, {WrapMode::Loop, true, 0.5f}, {WrapMode::ClampForever, true, 1.0f},
        {WrapMode::PingPong, true, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        GameObject* go = GameObject::Create("Pickup");
        auto* anim = go->AddComponent<Animation>();
        anim->AddClip("spin", 1.0f, c.wrap);
        EXPECT_FALSE(anim->isPlaying());  // added after waking: plays on the first frame
        world.StepFrames(1);
        EXPECT_TRUE(anim->IsPlaying("spin"));
        // One frame has already run, so this brings the clip to 1.5 s of a one-second length. Loop
        // has wrapped to 0.5, PingPong is on its way back at 0.5, ClampForever holds 1.0 and still
        // counts as playing, and Once has stopped and returned to 0.
        world.AdvanceSeconds(1.5f - 1.0f / 60.0f);
        EXPECT_EQ(anim->isPlaying(), c.playingAfter);
        EXPECT_NEAR((*anim)["spin"]->time, c.timeAfter, 0.02f);
    }
}

TEST(AnimationClipPlayerTest, PlayStopsOtherClipsAndUnknownClipsAreRefused) {
    testing::World world;
    GameObject* go = GameObject::Create("Door");
    auto* anim = go->AddComponent<Animation>();
    // Keeps the first added clip from starting by itself, so whatever plays comes from the calls
    // below.
    anim->playAutomatically = false;
    anim->AddClip("open", 1.0f);
    anim->AddClip("close", 1.0f);
    EXPECT_TRUE(anim->Play("open"));
    EXPECT_TRUE(anim->Play("close"));
    EXPECT_FALSE(anim->IsPlaying("open"));
    EXPECT_TRUE(anim->IsPlaying("close"));
    EXPECT_FALSE(anim->Play("slam"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

}  // namespace
}  // namespace engine
