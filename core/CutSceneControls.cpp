/*
 * Handles the cut-scene buttons by flipping the current state of the audio source and the subtitle
 * object, with icons chosen to match. The source's own volume serves as the mute flag. The global
 * listener volume is saved once and written back by RestoreListener when the component is
 * disabled.
 */
#include "core/CutSceneControls.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

void CutSceneControls::Start() {
    if (sound) sound->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void CutSceneControls::UpdateAudio() {
    if (!source) return;
    const bool wasAudible = source->volume != 0.0f;
    const float volume = wasAudible ? 0.0f : 1.0f;
    source->volume = volume;
    if (sound) sound->sprite = wasAudible ? offSound : onSound;
    // Saved on the first toggle only; a later save would record this method's own 0 or 1. With the
    // listener at 0.8, muting saves 0.8 and sets 0, unmuting sets 1, and disabling brings back
    // 0.8.
    if (!listenerChanged_) {
        listenerVolumeBefore_ = engine::AudioListener::volume();
        listenerChanged_ = true;
    }
    engine::AudioListener::SetVolume(volume);
}

void CutSceneControls::UpdateSubtitle() {
    if (!subtitle) return;
    const bool shown = subtitle->activeInHierarchy();
    if (subtitleIcon) subtitleIcon->sprite = shown ? offSubtitle : onSubtitle;
    subtitle->SetActive(!subtitle->activeSelf());
}

bool CutSceneControls::IsDoubleTap() const {
    if (engine::Input::touchCount() != 1) return false;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // All bounds are strict: with the defaults, a touch that has just begun with deltaTime 0.2 and
    // a movement of 0.4 passes, while a deltaTime of exactly 0.3 fails.
    return touch.phase == engine::TouchPhase::Began && touch.deltaTime > 0.0f && touch.deltaTime < MaxTimeWait &&
           touch.deltaPosition.magnitude() < VariancePosition;
}

// Disabling covers destruction and scene unloads too: the engine disables a component before destroying it.
void CutSceneControls::OnDisable() { RestoreListener(); }

void CutSceneControls::RestoreListener() {
    // Without a toggle there is no saved volume, and writing the default 1 would override the
    // game's setting.
    if (!listenerChanged_) return;
    engine::AudioListener::SetVolume(listenerVolumeBefore_);
    listenerChanged_ = false;
}
