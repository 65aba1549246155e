/*
 * Builds clips from code or from WAV assets. Load asks the AudioWorld cache first, then starts
 * from a placeholder made by Create and fills in format, samples and path only once the header has
 * parsed, so each failure still yields a usable clip. Placeholders are cached too, so a missing
 * file is searched for and logged once per name, not at each request.
 */
#include "engine/audio/AudioClip.h"

#include <cctype>

#include "engine/audio/AudioWorld.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

bool EndsWithWav(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // The cast to unsigned char matters because std::tolower is undefined for negative char
    // values, which non-ASCII path bytes can have.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".wav";
}

}  // namespace

int AudioClip::samples() const {
    // Interleaved data holds one float per channel per frame, so 88200 floats in stereo are 44100
    // frames. Without data the count is derived from length and frequency.
    if (!data_.empty()) return static_cast<int>(data_.size()) / (channels_ > 0 ? channels_ : 1);
    return static_cast<int>(length_ * static_cast<float>(frequency_));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->length_ = lengthSeconds > 0.0f ? lengthSeconds : 0.0f;
    clip->channels_ = channels > 0 ? channels : 1;
    clip->frequency_ = frequency > 0 ? frequency : 44100;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    auto clip = Create(std::move(name), 0.0f, channels, frequency);
    clip->data_ = std::move(samples);
    // Must follow the move into data_, since samples() counts from it: 22050 mono floats at 44100
    // Hz give 0.5 s.
    clip->length_ = static_cast<float>(clip->samples()) / static_cast<float>(clip->frequency_);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    AudioWorld& world = AudioWorld::Get();
    const std::string key(name);
    if (auto cached = world.CachedClip(key)) return cached;
    auto clip = Create(key, kPlaceholderLength);
    clip->placeholder_ = true;
    const auto path = Resources::AssetPath("audio/" + key);
    std::string problem = "not found";
    if (path && EndsWithWav(*path)) {
        if (const auto bytes = File::ReadAllBytes(*path)) {
            std::string why;
            if (const auto info = ParseWavHeader(*bytes, &why)) {
                clip->length_ = info->lengthSeconds();
                clip->channels_ = info->channels;
                clip->frequency_ = info->sampleRate;
                clip->data_ = DecodeWavSamples(*bytes, *info);
                clip->path_ = *path;
                clip->placeholder_ = false;
            } else {
                problem = "not a readable WAV file (" + why + ")";
            }
        } else {
            problem = "unreadable";
        }
    } else if (path) {
        problem = "not a WAV file";
    }
    if (clip->placeholder_)
        Debug::Log("[audio] clip '" + key + "' " + problem + " under assets/audio; using a " +
                   std::to_string(static_cast<int>(kPlaceholderLength)) + " s placeholder tone");
    world.StoreClip(key, clip);
    return clip;
}

}  // namespace engine
