/*
 * Passes the engine's voice events to a mixer that SDL drains from its own audio thread. Open
 * starts the audio subsystem, opens the device, fits the mixer to the granted rate and only then
 * lets the callback run. From then on the event handlers change the mixer under the device lock,
 * while clips are converted outside it and cached. The destructor closes the device first, so no
 * callback is running when the mixer is destroyed.
 */
#include "app/SdlAudioOutput.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

#include "app/VoiceMixer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace app {

namespace {

// Holds the device lock for a scope, so the callback never sees a half-changed voice table.
class DeviceLock {
public:
    // Locking waits for a running callback to end and holds off the next one, so keep the scope
    // short or playback may stutter.
    explicit DeviceLock(SDL_AudioDeviceID id) : id_(id) { SDL_LockAudioDevice(id_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(id_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID id_;
};

// SDL's reader and converter, for WAV encodings the engine's decoder leaves empty (ADPCM and the like).
std::shared_ptr<const StereoPcm> LoadWithSdl(const std::string& path, int rate) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return nullptr;
    SDL_AudioCVT cvt;
    std::shared_ptr<StereoPcm> pcm;
    // Zero means the data already has the wanted format and 1 that a conversion is needed; only a
    // negative result is a failure.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, rate) >= 0) {
        // SDL converts in place, so the buffer must hold the largest intermediate size, which is
        // the source length times len_mult.
        std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
        std::memcpy(work.data(), buffer, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) == 0) {
            pcm = std::make_shared<StereoPcm>();
            // The result's size is len_cvt, not the size of the work buffer. At an unchanged rate,
            // 1000 bytes of 16-bit mono are 500 samples, which become 1000 stereo floats or 4000
            // bytes.
            pcm->samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
            std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(float));
        }
    }
    SDL_FreeWAV(buffer);
    return pcm;
}

// The sound libraries under SDL print their own errors to stderr while they look for a device (a dozen lines
// when there is none); SDL's error string says the same in one line. Quiet unless every log line is wanted.
class QuietStderr {
public:
    QuietStderr() {
        if (engine::Debug::echoLevel <= engine::LogLevel::Info) return;
        std::fflush(stderr);
        // Descriptor 2 belongs to the whole process, so output from other threads is dropped too
        // while this object lives. The duplicate keeps the real target for the destructor.
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // If any step fails, stderr stays as it was, and saved_ at -1 tells the destructor there
        // is nothing to restore.
        if (saved_ < 0 || null < 0 || ::dup2(null, STDERR_FILENO) < 0) {
            if (null >= 0) ::close(null);
            if (saved_ >= 0) ::close(saved_);
            saved_ = -1;
            return;
        }
        ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        // Flushed while descriptor 2 still points at /dev/null, so text held back until now does
        // not appear after the restore.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

struct SdlAudioOutput::Impl {
    SDL_AudioDeviceID device = 0;
    VoiceMixer mixer{48000};
    // Keyed by address, so the entry also holds the clip itself: were the clip freed, a new one
    // could take its address and get the wrong samples.
    std::unordered_map<const engine::AudioClip*, std::pair<std::shared_ptr<const engine::AudioClip>, std::shared_ptr<const StereoPcm>>>
        clips;

    static void Callback(void* user, Uint8* stream, int bytes) {
        auto* self = static_cast<Impl*>(user);
        // A frame is two floats, 8 bytes, so a stream of 8192 bytes asks for 1024 frames.
        self->mixer.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    }

    // Tries the engine's samples, then SDL's reader, then a tone. The map is used without the
    // lock, which works because the callback touches only the mixer; calls must not overlap across
    // threads.
    std::shared_ptr<const StereoPcm> Pcm(const std::shared_ptr<const engine::AudioClip>& clip) {
        auto it = clips.find(clip.get());
        if (it != clips.end()) return it->second.second;
        const int rate = mixer.rate();
        std::shared_ptr<const StereoPcm> pcm = ConvertSamples(*clip, rate);
        if (!pcm && !clip->path().empty()) pcm = LoadWithSdl(clip->path(), rate);
        if (!pcm) {
            if (!clip->placeholder())
                engine::Debug::LogWarning("[audio] clip '" + clip->name() + "' has no samples to play; a tone stands in");
            pcm = PlaceholderTone(clip->name(), clip->length(), rate);
        }
        // The tone is cached like real samples, so the failed load and its warning are not
        // repeated on each play.
        clips[clip.get()] = {clip, pcm};
        return pcm;
    }
};

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& error) {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Impl::Callback;
    // The callback keeps this raw pointer, so the Impl must stay at its address; moving the
    // unique_ptr further down does not move the object.
    want.userdata = impl.get();
    SDL_AudioSpec have{};
    // Only the rate may differ from the request. SDL converts format and channels itself, so the
    // callback can count on stereo floats.
    impl->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (impl->device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused, so the mixer can be replaced here without the lock. It has to
    // happen before the unpause below.
    impl->mixer = VoiceMixer(have.freq);
    SDL_PauseAudioDevice(impl->device, 0);
    engine::Debug::Log("[audio] playing through " + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
                       " at " + std::to_string(have.freq) + " Hz");
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(std::move(impl)));
}

SdlAudioOutput::SdlAudioOutput(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(impl_->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::OnPlay(const engine::AudioVoice& voice) {
    if (!voice.clip) return;
    // Converted before the lock is taken, so a first play that reads a file does not hold up the
    // callback.
    auto pcm = impl_->Pcm(voice.clip);
    DeviceLock lock(impl_->device);
    impl_->mixer.Play(voice.voiceId, std::move(pcm), voice.volume, voice.pitch, voice.loop, voice.startTime);
}

void SdlAudioOutput::OnStop(std::uint64_t voiceId) {
    DeviceLock lock(impl_->device);
    impl_->mixer.Stop(voiceId);
}

void SdlAudioOutput::OnPause(std::uint64_t voiceId) {
    DeviceLock lock(impl_->device);
    impl_->mixer.SetPaused(voiceId, true);
}

void SdlAudioOutput::OnUnPause(std::uint64_t voiceId) {
    DeviceLock lock(impl_->device);
    impl_->mixer.SetPaused(voiceId, false);
}

void SdlAudioOutput::OnVolume(std::uint64_t voiceId, float volume, float pitch) {
    DeviceLock lock(impl_->device);
    impl_->mixer.SetVolume(voiceId, volume, pitch);
}

void SdlAudioOutput::OnListener(float volume, bool paused) {
    DeviceLock lock(impl_->device);
    impl_->mixer.SetListener(volume, paused);
}

}  // namespace app
