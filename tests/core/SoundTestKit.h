#pragma once
// A sound manager with every source on its own child object and short code-made clips, plus a reading of the
// headless audio record: what started on which source.
#include <memory>
#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "core/SoundManagerSetup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/core/GameObject.h"
#include "tests/engine/testing/World.h"

namespace soundtest {

inline std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, float seconds = 1.0f) {
    return engine::AudioClip::Create(name, seconds);
}

inline engine::HeadlessAudioOutput& Record() { return *engine::AudioWorld::Get().headless(); }

// Clip names started on a source (main clip and one-shots), in order.
inline std::vector<std::string> PlayedOn(const engine::AudioSource& source) {
    std::vector<std::string> clips;
    for (const engine::AudioEvent& e : Record().events())
        if (e.kind == engine::AudioEventKind::Play && e.sourceId == source.GetInstanceID()) clips.push_back(e.clip);
    return clips;
}

inline SoundManager* MakeSoundManager(const std::string& name = "SoundManager") {
    auto* manager = engine::GameObject::Create(name)->AddComponent<SoundManager>();
    SoundManagerSetup::AddSources(*manager);
    return manager;
}

}  // namespace soundtest
