#pragma once
// A sound by name and length, shared by every source that plays it.
//
// Load(name) reads assets/audio/<name>.wav (any extension found by that stem is accepted, but only WAV is
// parsed): its length, format and samples. A missing or unreadable file gives a clip of kPlaceholderLength
// seconds flagged `placeholder`, with one log line; the window plays a generated tone for it, so game code
// and tests never need real sound files.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr float kPlaceholderLength = 1.0f;

    // Cached per engine run.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);
    // A clip made in code, e.g. for tests or generated sounds; samples are interleaved, -1..1.
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int channels = 1,
                                             int frequency = 44100);
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames (samples per channel).
    int samples() const;
    const std::vector<float>& data() const { return data_; }
    bool hasData() const { return !data_.empty(); }
    // Full path of the file it came from; empty for placeholders and code-made clips.
    const std::string& path() const { return path_; }
    bool placeholder() const { return placeholder_; }

private:
    std::string name_;
    float length_ = kPlaceholderLength;
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<float> data_;
    std::string path_;
    bool placeholder_ = false;
};

}  // namespace engine
