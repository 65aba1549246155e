#include "core/SceneRelays.h"

#include "core/ComponentLinks.h"
#include "core/NewArrow.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"

void OnEnableDisableDelayRelay::OnEnable() { ENGINE_INVOKE(AfterDelay, static_cast<float>(delay)); }

void OnEnableDisableDelayRelay::OnDisable() {
    CancelInvoke();
    onDisableEvent.Invoke();
}

void OnEnableDisableDelayRelay::AfterDelay() { onEnableEvent.Invoke(); }

void DelayedEnable::Start() { StartCoroutine(EnableLater()); }

engine::Coroutine DelayedEnable::EnableLater() {
    co_await engine::WaitForSeconds(wait);
    if (objectToEnable) objectToEnable->SetActive(true);
}

void OnEvent::TimescaleOne() { engine::Time::SetTimeScale(1.0f); }
void OnEvent::TimescaleZero() { engine::Time::SetTimeScale(0.0f); }
void OnEvent::AudiolistenerVolumeOne() { engine::AudioListener::SetVolume(1.0f); }
void OnEvent::AudiolistenerVolumeZero() { engine::AudioListener::SetVolume(0.0f); }

void OnEvent::RenavigatePlayerArrow() {
    engine::GameObject* arrow = component_links::PlayerNavigationArrow();
    if (!arrow) return;
    arrow->SetActive(true);
    auto* pointer = arrow->GetComponent<NewArrow>();
    engine::Transform* indicator = component_links::NavigationIndicator(kArrowIndicatorIndex);
    if (pointer && indicator) pointer->target = indicator;
}
