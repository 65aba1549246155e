// The mixer: volumes add, loops wrap, clips end, pauses hold, and every clip has something to hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/VoiceMixer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Log.h"
#include "tests/engine/testing/World.h"

namespace {

using app::StereoPcm;
using app::VoiceMixer;

// Makes a voice of one known level, so that a mixed sample can be worked out by hand as the sum of
// level times volume. Samples are interleaved left and right, hence two per frame. The tests play
// such voices, or a ramp that shows the play position, and read the result through Mix.
std::shared_ptr<const StereoPcm> Constant(float value, int frames) {
    auto pcm = std::make_shared<StereoPcm>();
    pcm->samples.assign(static_cast<std::size_t>(frames) * 2, value);
    return pcm;
}

// The buffer starts at 9, so a mixer that added to it or left samples untouched would show up at
// once.
std::vector<float> Mix(VoiceMixer& m, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 9.0f);
    m.Mix(out.data(), frames);
    return out;
}

TEST(VoiceMixerTest, VoicesAddWithTheirVolumesAndTheListenerVolume) {
    // At 1000 frames a second one frame lasts a millisecond, which keeps the frame numbers below
    // easy to follow.
    VoiceMixer m(1000);
    m.Play(1, Constant(0.2f, 100), 1.0f, 1.0f, false, 0.0f);
    m.Play(2, Constant(0.2f, 100), 0.5f, 1.0f, false, 0.0f);
    // 0.2 at full volume plus 0.2 at half volume gives 0.3.
    EXPECT_NEAR(Mix(m, 10)[0], 0.3f, 1e-6f);
    m.SetVolume(2, 0.0f, 1.0f);
    m.SetListener(0.5f, false);
    // Voice 2 is now silent, so 0.2 times the listener's 0.5 remains. Index 1 is the right sample
    // of the first frame.
    EXPECT_NEAR(Mix(m, 10)[1], 0.1f, 1e-6f);
}

TEST(VoiceMixerTest, ANonLoopingVoiceEndsAndALoopingOneWraps) {
    VoiceMixer m(1000);
    m.Play(1, Constant(0.5f, 50), 1.0f, 1.0f, false, 0.0f);
    m.Play(2, Constant(0.25f, 30), 1.0f, 1.0f, true, 0.0f);
    const auto out = Mix(m, 100);
    // Frame 49 is the last one of the 50-frame voice, so both voices still add up: 0.5 + 0.25.
    EXPECT_NEAR(out[49 * 2], 0.75f, 1e-6f);
    EXPECT_NEAR(out[60 * 2], 0.25f, 1e-6f);  // the loop goes on after the one-shot ended
    // The ended voice is dropped from the count, while the looping one stays.
    EXPECT_EQ(m.voiceCount(), 1);
}

TEST(VoiceMixerTest, PausesHoldThePlacesAndStopSilences) {
    VoiceMixer m(1000);
    auto ramp = std::make_shared<StereoPcm>();
    // Frame i holds i / 100, so the first sample of a mix tells where the voice is.
    for (int i = 0; i < 100; ++i) ramp->samples.insert(ramp->samples.end(), {i / 100.0f, i / 100.0f});
    m.Play(1, ramp, 1.0f, 1.0f, false, 0.02f);  // starts 20 frames in
    EXPECT_NEAR(Mix(m, 10)[0], 0.20f, 1e-5f);
    m.SetPaused(1, true);
    EXPECT_FLOAT_EQ(Mix(m, 10)[0], 0.0f);
    m.SetPaused(1, false);
    m.SetListener(1.0f, true);
    EXPECT_FLOAT_EQ(Mix(m, 10)[0], 0.0f);
    m.SetListener(1.0f, false);
    // The first mix went from frame 20 to 30. Neither the voice's own pause nor the listener's
    // moved it on, so it resumes at 0.30.
    EXPECT_NEAR(Mix(m, 10)[0], 0.30f, 1e-5f);
    m.Stop(1);
    const auto out = Mix(m, 10);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
}

TEST(VoiceMixerTest, ClipSamplesAreResampledToStereoAndPlaceholdersBeep) {
    engine::testing::World world;
    const auto mono = engine::AudioClip::Create("ramp", std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f}, 1, 2);
    const auto pcm = app::ConvertSamples(*mono, 4);  // twice the rate: eight frames
    ASSERT_TRUE(pcm);
    ASSERT_EQ(pcm->frames(), 8);
    // Output frame 1 falls at source position 0.5, halfway between 0.0 and 0.5.
    EXPECT_NEAR(pcm->samples[2 * 1], 0.25f, 1e-6f);  // interpolated, left
    EXPECT_NEAR(pcm->samples[2 * 1 + 1], 0.25f, 1e-6f);  // same on the right
    EXPECT_FALSE(app::ConvertSamples(*engine::AudioClip::Create("silent", 1.0f), 48000));

    const auto tone = app::PlaceholderTone("jump", 1.0f, 8000);
    EXPECT_EQ(tone->frames(), 8000);
    float peak = 0.0f, tail = 0.0f;
    // At 8000 Hz the first 1600 frames are 0.2 seconds: the beep must be heard there, and the rest
    // of the clip must be silent.
    for (int i = 0; i < tone->frames(); ++i) (i < 1600 ? peak : tail) = std::max(i < 1600 ? peak : tail, std::fabs(tone->samples[i * 2]));
    EXPECT_GT(peak, 0.05f);
    EXPECT_FLOAT_EQ(tail, 0.0f);
}

// Clips made in code skip the file checks; an absurd one is refused instead of allocating gigabytes.
TEST(VoiceMixerTest, AbsurdClipsAreRefusedWithALogLine) {
    engine::testing::World world;
    // At 48000 Hz this would grow to 192 million stereo frames.
    const auto slow = engine::AudioClip::Create("slow", std::vector<float>(4000, 0.1f), 1, 1);  // 4000 s at 1 Hz
    const auto wide = engine::AudioClip::Create("wide", std::vector<float>(64, 0.1f), 64, 8000);
    EXPECT_FALSE(app::ConvertSamples(*slow, 48000));
    EXPECT_FALSE(app::ConvertSamples(*wide, 48000));
    EXPECT_TRUE(engine::Debug::CapturedContains("clip 'slow' is refused"));
    EXPECT_EQ(app::PlaceholderTone("huge", 1e30f, 100)->frames(), static_cast<int>(engine::kMaxWavSeconds) * 100);
    // A length that is not a number still gives a short tone, 0.18 seconds at 100 Hz.
    EXPECT_EQ(app::PlaceholderTone("nan", std::nanf(""), 100)->frames(), 18);
}

}  // namespace
