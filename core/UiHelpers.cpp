/*
 * Runs small, independent UI and animator effects: flashing text, pulsing scale, automatic
 * scrolling, tilt movement and settings applied once at start. Components are looked up or cached
 * early and mostly checked for null, so a missing one usually just turns its effect off.
 */
#include "core/UiHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using engine::Color;
using engine::Vector3;

const Color AlertTextColor::kYellow(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);

void AlertTextColor::OnEnable() { StartCoroutine(Flash()); }

engine::Coroutine AlertTextColor::Flash() {
    bool toYellow = true;
    for (;;) {
        const Color from = toYellow ? Color::white : kYellow;
        const Color to = toYellow ? kYellow : Color::white;
        float t = 0.0f;
        while (t < 1.0f) {
            // `flashSpeed` is the length of one fade in seconds: at 2, a 0.02 s frame adds 0.01 to
            // `t`. The 1e-4 floor avoids a division by zero, and the clamp below catches the last
            // step going past 1.
            t += engine::Time::deltaTime() / (flashSpeed > 0.0f ? flashSpeed : 1e-4f);
            if (alertText) alertText->color = Color::Lerp(from, to, engine::Mathf::Clamp01(t));
            co_await engine::NextFrame{};
        }
        toYellow = !toYellow;
    }
}

void Pulsator::OnEnable() {
    myTransfrom = &transform();
    Pulse(kScale, kHalfCycle);
}

void Pulsator::pulseScale(float scale, float pulsingFrequency) { Pulse(scale, pulsingFrequency); }

void Pulsator::stopPulsing() {
    if (myTween) myTween.Kill();
}

void Pulsator::Pulse(float scale, float halfCycle) {
    // The old tween loops forever, so it has to go before a new one takes over the same scale.
    stopPulsing();
    // `pulseScale` may be called before `OnEnable` has cached the transform.
    if (!myTransfrom) myTransfrom = &transform();
    myTween = engine::Tweens::Scale(*myTransfrom, Vector3(scale, scale, scale), halfCycle)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetEase(engine::Ease::InOutSine);
}

void AutoScroller::Start() {
    if (!scrollRect) return;
    listener_ = scrollRect->onValueChanged.AddListener([this](engine::Vector2) { startAutoScroll(); });
}

void AutoScroller::OnDestroy() {
    // The listener captures `this`, so it must be removed before the object is gone.
    if (scrollRect && listener_) scrollRect->onValueChanged.RemoveListener(listener_);
    if (tween) tween.Kill();
}

void AutoScroller::startAutoScroll() {
    if (tween) tween.Kill();
    if (!scrollRect) return;
    const float y = scrollRect->verticalNormalizedPosition();
    if (engine::Mathf::Approximately(y, 0.5f)) return;
    tween = engine::Tweens::VerticalNormalizedPos(*scrollRect, y < 0.5f ? 1.0f : 0.0f, kDuration)
                .SetEase(engine::Ease::Linear);
}

void TiltMoveForeground::Start() {
    if (foregroundImage) originalPosition = foregroundImage->localPosition();
}

void TiltMoveForeground::Update() {
    if (!foregroundImage) return;
    // Measured from the stored start position, so tilts do not add up: with `moveAmount` 10 and an
    // x reading of 0.5 the goal lies 5 units to the right.
    const Vector3 goal = originalPosition + Vector3::right * (engine::Input::acceleration().x * moveAmount);
    // Covers a share of the remaining way per frame: a tenth at `smoothSpeed` 5 and a 0.02 s
    // frame.
    foregroundImage->SetLocalPosition(
        Vector3::Lerp(foregroundImage->localPosition(), goal, engine::Time::deltaTime() * smoothSpeed));
}

void ResetRectTransformLocalPositionOnEnable::Awake() {
    m_RectTransform = gameObject().GetComponent<engine::ui::RectTransform>();
}

void ResetRectTransformLocalPositionOnEnable::OnEnable() {
    // Moves y alone, on unscaled time, so it also finishes while the game is paused.
    if (m_RectTransform) engine::Tweens::LocalMoveY(*m_RectTransform, 0.0f, 0.5f).SetUpdate(true);
}

void SetScrollbarValueToOneOnEnable::Awake() {
    m_Scrollbar = gameObject().GetComponent<engine::ui::Scrollbar>();
    SetToOne();
}

void SetScrollbarValueToOneOnEnable::SetToOne() {
    if (m_Scrollbar) m_Scrollbar->SetValue(1.0f);
}

void SetScrollbarValueToOneOnEnable::RectMove() { engine::Tweens::LocalMoveY(transform(), 0.0f, 0.1f).SetUpdate(true); }

void SetMinAplhaForUnevenShapeClick::Start() {
    if (auto* image = gameObject().GetComponent<engine::ui::Image>()) image->alphaHitTestMinimumThreshold = kMinAlpha;
}

void PreserveAnimatorOnDisable::Start() {
    anim = gameObject().GetComponent<engine::Animator>();
    // Without this the animator would fall back to its default state after being disabled.
    if (anim) anim->keepAnimatorStateOnDisable = true;
}

void RandomAnimationStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*info*/,
                                                 int /*layerIndex*/) {
    // Gives 0, 1 or 2, since the integer range leaves out its upper bound.
    animator.SetFloat(variableName, static_cast<float>(engine::Random::Range(0, 3)));
}

void SetAnimatorBoolToPassedString::Start() { m_Animator = gameObject().GetComponent<engine::Animator>(); }

void SetAnimatorBoolToPassedString::ToggleBool(const std::string& val) {
    if (m_Animator) m_Animator->SetBool(val, !m_Animator->GetBool(val));
}
