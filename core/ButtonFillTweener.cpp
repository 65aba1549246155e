/*
 * Runs one endless fill tween per enable and keeps its handle, so that the next enable or a
 * disable can kill it before two tweens drive the same image.
 */
#include "core/ButtonFillTweener.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kSweepSeconds = 2.5f;

}  // namespace

void ButtonFillTweener::Awake() { image = GetComponent<engine::ui::Image>(); }

void ButtonFillTweener::OnEnable() {
    engine::ui::Image* target = image.get();
    if (!target) return;
    sweep_.Kill();
    target->SetFillAmount(0.0f);
    sweep_ = engine::Tweens::FillAmount(*target, 1.0f, kSweepSeconds).SetEase(engine::Ease::InOutSine).SetLoops(-1);
}
