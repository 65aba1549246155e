#pragma once
// The cut-scene's sound and subtitle buttons. Muting sets the cut-scene source and the global listener volume
// together; the listener volume in force before the first toggle is put back when the controls are disabled or
// destroyed, so leaving a muted cut-scene does not leave the game silent.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Image;
}

class CutSceneControls : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::ui::Image> sound;
    engine::ui::Sprite onSound, offSound;
    engine::Ref<engine::GameObject> subtitle;
    engine::Ref<engine::ui::Image> subtitleIcon;
    engine::ui::Sprite onSubtitle, offSubtitle;
    float VariancePosition = 0.5f;
    float MaxTimeWait = 0.3f;

    void Start() override;
    void OnDisable() override;
    void UpdateAudio();
    void UpdateSubtitle();
    bool IsDoubleTap() const;

private:
    void RestoreListener();

    bool listenerChanged_ = false;
    float listenerVolumeBefore_ = 1.0f;
};
