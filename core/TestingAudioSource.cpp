#include "core/TestingAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"

void TestingAudioSource::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space) || clips.empty()) return;
    // With three clips, i runs from -1 to 0, 1, 2, and the next press gives 3, which wraps to 0.
    i += 1;
    if (i >= static_cast<int>(clips.size()) || i < 0) i = 0;
    engine::AudioSource* source = audio.get();
    if (!source) return;
    source->clip = clips[static_cast<std::size_t>(i)];
    source->Play();
}
