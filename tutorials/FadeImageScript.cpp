/*
 * Lets the animator time the fade: named messages move it from one state to the next, and Update
 * copies the state's progress into the image's alpha.
 */
#include "tutorials/FadeImageScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "tutorials/TutorialController.h"

void FadeImageScript::Awake() {
    RegisterMessage("FadeComplete", [this] { FadeComplete(); });
    RegisterMessage("DisableImage", [this] { DisableImage(); });
    // Needed before Start, because OnEnable follows Awake and already plays the animation.
    if (!m_Animator) m_Animator = gameObject().GetComponent<engine::Animator>();
}

void FadeImageScript::Start() {
    if (!m_Animator) m_Animator = gameObject().GetComponent<engine::Animator>();
}

void FadeImageScript::OnEnable() {
    // The animator keeps its state while the object is off; each activation is a new fade.
    if (m_Animator) m_Animator->Play(kFadeInState, 0, 0.0f);
}

void FadeImageScript::Update() {
    auto* image = gameObject().GetComponent<engine::ui::Image>();
    if (!image || !m_Animator) return;
    const auto info = m_Animator->GetCurrentAnimatorStateInfo(0);
    const float t = std::clamp(info.normalizedTime, 0.0f, 1.0f);
    engine::Color c = image->color;
    // At progress 0.25 the fade-out gives alpha 0.75; any other state gives 0.25.
    c.a = info.IsName(kFadeOutState) ? 1.0f - t : t;
    image->color = c;
}

void FadeImageScript::FadeComplete() {
    // The step changes before the fade-out starts, while the image still covers the screen.
    if (m_TutorialController) m_TutorialController->FadeComplete();
    if (m_Animator) m_Animator->Play(kFadeOutState, 0, 0.0f);
}

void FadeImageScript::DisableImage() { gameObject().SetActive(false); }
