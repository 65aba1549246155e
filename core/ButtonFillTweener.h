#pragma once
// Makes the image on its object sweep its fill from empty to full over 2.5 s (sine in-out), over and over.
// Each enable restarts the sweep from empty; the sweep of an earlier enable is stopped first, and disabling
// stops it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
}

class ButtonFillTweener : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> image;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { sweep_.Kill(); }

private:
    engine::Tween sweep_;
};
