/*
 * Plays one configured tween at a time on its own object and remembers the value to return to.
 * DOPlay records that value and starts the tween through Tweens; OnDisable kills a running tween
 * and writes the value back. Current, Apply and DOPlay must pick the same property in the same
 * order, canvas group before graphic, or the restore would hit another one.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

float TweenAnimation::Current() const {
    GameObject& go = const_cast<TweenAnimation*>(this)->gameObject();
    if (animationType == TweenAnimationType::Scale) return go.transform().localScale().x;
    if (auto* group = go.GetComponent<ui::CanvasGroup>()) return group->alpha();
    if (auto* graphic = go.GetComponent<ui::Graphic>()) return graphic->color.a;
    return 1.0f;
}

void TweenAnimation::Apply(float value) {
    GameObject& go = gameObject();
    if (animationType == TweenAnimationType::Scale) {
        go.transform().SetLocalScale(Vector3(value, value, value));
    } else if (auto* group = go.GetComponent<ui::CanvasGroup>()) {
        group->SetAlpha(value);
    } else if (auto* graphic = go.GetComponent<ui::Graphic>()) {
        graphic->color.a = value;
    }
}

void TweenAnimation::DOPlay() {
    // A restart in mid-play keeps the earlier rest value, since the current one is only a half-way
    // state. It must be read before the new tween exists.
    if (tween_.IsActive()) tween_.Kill();
    else restValue_ = Current();
    GameObject& go = gameObject();
    if (animationType == TweenAnimationType::Scale) {
        tween_ = Tweens::Scale(go.transform(), endValue, duration);
    } else if (auto* group = go.GetComponent<ui::CanvasGroup>()) {
        tween_ = Tweens::Fade(*group, endValue, duration);
    } else if (auto* graphic = go.GetComponent<ui::Graphic>()) {
        tween_ = Tweens::Fade(*graphic, endValue, duration);
    } else {
        return;
    }
    tween_.SetEase(ease).SetUpdate(ignoreTimeScale).SetId(id);
}

int TweenAnimation::PlayById(GameObject& go, std::string_view tweenId) {
    int started = 0;
    for (TweenAnimation* animation : go.GetComponents<TweenAnimation>()) {
        if (animation->id != tweenId) continue;
        animation->DOPlay();
        ++started;
    }
    return started;
}

void TweenAnimation::OnDisable() {
    // A tween that has run to its end is no longer active, so its end value stays.
    if (!tween_.IsActive()) return;
    tween_.Kill();
    Apply(restValue_);
}

}  // namespace engine
