/*
 * Polls the mouse axes and the fire button and relays the aim slider's changes, so that listeners
 * need not know the slider. When the time scale is 0, Update returns early and the last drag and
 * fire state stay in the fields.
 */
#include "sidegame/FPSEngineInputManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"

namespace Sarvik::Hero {

void FPSEngineInputManager::Awake() {
    if (!aimSlider) return;
    listenedSlider_ = aimSlider;
    sliderListener_ = aimSlider->onValueChanged.AddListener([self = engine::Ref<FPSEngineInputManager>(this)](float v) {
        if (self) self->zoomSliderEvent.Invoke(v);
    });
}

void FPSEngineInputManager::Start() {
    fireInput = false;
    mouseInputs = engine::Vector2::zero;
    if (aimSlider) aimSlider->SetValue(0.0f);
}

void FPSEngineInputManager::Update() {
    useInput = engine::Time::timeScale() > 0.0f;
    if (!useInput) return;
    x = engine::Input::GetAxis("Mouse X");
    y = engine::Input::GetAxis("Mouse Y");
    mouseInputs = engine::Vector2(x, y);
    if (mouseInputEvent.GetListenerCount() > 0) mouseInputEvent.Invoke(mouseInputs);
    fireInput = engine::Input::GetButton("Fire1");
}

// Detaches from the slider remembered in Awake, since the public aimSlider may point to another
// one by now.
void FPSEngineInputManager::OnDestroy() {
    if (listenedSlider_) listenedSlider_->onValueChanged.RemoveListener(sliderListener_);
}

}  // namespace Sarvik::Hero
