#pragma once
// Helpers on menu and HUD elements and animated objects: a flashing alert text, a pulsing button, a list that
// scrolls itself, a tilt parallax, two slide-in helpers, a click mask for uneven shapes and three animator
// helpers. Tweens marked unscaled play in a paused game too.
// Choice: Pulsator stops the pulse of an earlier enable before starting its own, so re-enabling a button
// never stacks two scale tweens fighting each other.
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

class AlertTextColor : public engine::MonoBehaviour {
public:
    static const engine::Color kYellow;

    engine::Ref<engine::ui::Text> alertText;
    float flashSpeed = 0.5f;  // seconds per colour change

    void OnEnable() override;
    void OnDisable() override { StopAllCoroutines(); }

private:
    engine::Coroutine Flash();
};

class Pulsator : public engine::MonoBehaviour {
public:
    static constexpr float kScale = 1.2f;
    static constexpr float kHalfCycle = 1.0f;

    engine::Ref<engine::Transform> myTransfrom;
    engine::Tween myTween;

    void OnEnable() override;
    void pulseScale(float scale, float pulsingFrequency);
    void stopPulsing();

private:
    void Pulse(float scale, float halfCycle);
};

class AutoScroller : public engine::MonoBehaviour {
public:
    static constexpr float kDuration = 95.0f;

    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Tween tween;

    void Start() override;
    void OnDestroy() override;
    void startAutoScroll();

private:
    std::uint64_t listener_ = 0;
};

class TiltMoveForeground : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> foregroundImage;
    float moveAmount = 30.0f;
    float smoothSpeed = 5.0f;
    engine::Vector3 originalPosition;

    void Start() override;
    void Update() override;
};

class ResetRectTransformLocalPositionOnEnable : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::RectTransform> m_RectTransform;

    void Awake() override;
    void OnEnable() override;
};

class SetScrollbarValueToOneOnEnable : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Scrollbar> m_Scrollbar;

    void Awake() override;
    void OnEnable() override { SetToOne(); }
    void OnDisable() override { SetToOne(); }
    void RectMove();

private:
    void SetToOne();
};

class SetMinAplhaForUnevenShapeClick : public engine::MonoBehaviour {
public:
    static constexpr float kMinAlpha = 0.5f;
    void Start() override;
};

class PreserveAnimatorOnDisable : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> anim;
    void Start() override;
};

// On an animator state: a random fly pose 0, 1 or 2 each time the state is entered.
class RandomAnimationStateBehaviour : public engine::StateMachineBehaviour {
public:
    std::string variableName = "FlyAnimation";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};

class SetAnimatorBoolToPassedString : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> m_Animator;

    void Start() override;
    void ToggleBool(const std::string& val);
};
