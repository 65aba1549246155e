/*
 * Builds WAV files byte by byte and checks how the header parser and the clip loader treat them.
 * The small helpers append little-endian numbers and chunk tags, and the WAV builder puts them
 * together into a whole file with chosen channels, rate, bit depth and frame count. The parser
 * tests work on those bytes in memory, whole, cut short or with unusable formats. The loader test
 * writes files to a temporary asset root and expects a placeholder clip where no readable WAV is
 * found.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

// Writes the low byte first, as WAV requires, whatever the machine's own byte order: 0x12345678
// becomes 78 56 34 12.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Copies exactly four characters and no terminator, so the tag must be at least four long; this is
// why "fmt " carries a trailing space.
void PutTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A PCM WAV with an extra chunk before the format, as some tools write.
std::vector<std::uint8_t> MakeWav(int channels, int rate, int bits, int frames) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * bits / 8);
    std::vector<std::uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size counts everything after this field: the WAVE tag, the padded LIST chunk, the
    // format chunk and the data chunk. A change to any chunk below must be matched here.
    Put32(b, 4 + (8 + 3 + 1) + (8 + 16) + (8 + dataBytes));
    PutTag(b, "WAVE");
    PutTag(b, "LIST");
    // The size states 3 although 4 bytes follow, since WAV does not count the pad byte. A reader
    // that skips only 3 lands one byte early and misses the format chunk.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    // Bytes per second, followed by bytes per frame. For 44100 Hz, 2 channels and 16 bits these
    // are 176400 and 4.
    Put32(b, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(b, static_cast<std::uint16_t>(bits));
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (std::uint32_t i = 0; i < dataBytes; ++i) b.push_back(static_cast<std::uint8_t>(i & 0x7f));
    return b;
}

TEST(WavHeaderTest, ReadsFormatAndLength) {
    struct Case {
        int channels, rate, bits, frames;
        float seconds;
    };
    const Case cases[] = {{1, 22050, 16, 22050, 1.0f}, {2, 44100, 16, 11025, 0.25f}, {1, 8000, 8, 4000, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const auto bytes = MakeWav(c.channels, c.rate, c.bits, c.frames);
        const auto info = ParseWavHeader(bytes);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_EQ(info->sampleRate, c.rate);
        EXPECT_EQ(info->frameCount(), c.frames);
        EXPECT_FLOAT_EQ(info->lengthSeconds(), c.seconds);
        // Samples are counted per channel: the stereo case has 11025 frames and so 22050 samples.
        EXPECT_EQ(DecodeWavSamples(bytes, *info).size(), static_cast<std::size_t>(c.frames * c.channels));
    }
}

TEST(WavHeaderTest, RefusesShortOrForeignBytesAndClampsATruncatedDataChunk) {
    auto good = MakeWav(1, 8000, 16, 800);
    // The cuts fall at different places: nothing at all, one byte short of the 12-byte RIFF head,
    // right after the LIST chunk's header, and halfway through the format fields.
    for (const std::size_t cut : {std::size_t{0}, std::size_t{11}, std::size_t{20}, std::size_t{40}}) {
        std::vector<std::uint8_t> shortened(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(ParseWavHeader(shortened)) << cut;
    }
    auto foreign = good;
    // Byte 8 is the W of the WAVE tag, so this is still a RIFF file but of another kind.
    foreign[8] = 'X';
    EXPECT_FALSE(ParseWavHeader(foreign));
    // Data chunk that claims more than the file holds: length follows what is there.
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 800);
    const auto info = ParseWavHeader(truncated);
    ASSERT_TRUE(info);
    // The header claims 800 frames of 2 bytes, 1600 in all. With 800 bytes cut off, 800 remain,
    // which makes 400 frames.
    EXPECT_EQ(info->frameCount(), 400);
}

// A WAV at 1 Hz used to ask the mixer for tens of gigabytes once resampled.
TEST(WavHeaderTest, RefusesAbsurdFormatsWithAReason) {
    struct Case {
        int channels, rate, bits, frames;
        const char* reason;
    };
    // Each case is meant to break one limit, and the reason has to name it. The last has 1801 s of
    // sound; one channel of 8 bits at 1000 Hz keeps its data to about 1.8 MB.
    for (const Case c : {Case{1, 1, 16, 4000, "sample rate of 1 Hz"}, Case{1, 999, 16, 10, "sample rate of 999 Hz"},
                         Case{1, 400000, 16, 10, "sample rate"}, Case{9, 8000, 16, 10, "9 channels"},
                         Case{1, 8000, 12, 10, "12 bits"}, Case{1, 1000, 8, 1000 * 1801, "length of"}}) {
        std::string problem;
        EXPECT_FALSE(ParseWavHeader(MakeWav(c.channels, c.rate, c.bits, c.frames), &problem)) << c.reason;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
    // The counterpart to the refusals: eight channels, 192000 Hz and 24 bits still pass, so the
    // limits must not be tightened below these.
    EXPECT_TRUE(ParseWavHeader(MakeWav(8, 192000, 24, 10)));
}

TEST(AudioClipTest, LoadsWavLengthAndFallsBackToAPlaceholder) {
    testing::World world;
    const std::string root = world.dataDir() + "/assets";
    std::filesystem::create_directories(root + "/audio");
    const auto wav = MakeWav(1, 8000, 16, 2000);
    ASSERT_TRUE(File::WriteAllBytesAtomic(root + "/audio/zap.wav", wav));
    ASSERT_TRUE(File::WriteAllTextAtomic(root + "/audio/broken.wav", "not a wav"));
    // Comes before any Load, since clip names are looked up under this root, in its audio folder.
    Resources::SetAssetRoot(root);

    const auto zap = AudioClip::Load("zap");
    EXPECT_FALSE(zap->placeholder());
    EXPECT_FLOAT_EQ(zap->length(), 0.25f);
    EXPECT_EQ(zap->frequency(), 8000);
    EXPECT_EQ(zap->samples(), 2000);
    // Compares the pointers: a second load must give the same clip object, not an equal copy.
    EXPECT_EQ(AudioClip::Load("zap"), zap);  // cached

    // A missing file and an unreadable one end alike, with a non-null placeholder that keeps the
    // requested name and has a fixed length. Only the log message tells them apart.
    for (const char* name : {"missing", "broken"}) {
        SCOPED_TRACE(name);
        const auto clip = AudioClip::Load(name);
        EXPECT_TRUE(clip->placeholder());
        EXPECT_FLOAT_EQ(clip->length(), AudioClip::kPlaceholderLength);
        EXPECT_EQ(clip->name(), name);
    }
    EXPECT_TRUE(Debug::CapturedContains("clip 'missing' not found"));
    EXPECT_TRUE(Debug::CapturedContains("clip 'broken' not a readable WAV"));
    // The asset root is static, so it must not be left pointing at this test's folder.
    Resources::SetAssetRoot("");
}

}  // namespace
}  // namespace engine
