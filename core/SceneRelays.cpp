/*
 * Holds the relay bodies that need a timer, a coroutine or another system. The delayed relay arms
 * a named call on enable and drops it on disable, the delayed activation waits in a coroutine, and
 * the scene bindings set the global time scale and listener volume or aim the player's arrow.
 */
#include "core/SceneRelays.h"

#include "core/NewArrow.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "quests/QuestsManager.h"

void OnEnableDisableDelayRelay::OnEnable() { ENGINE_INVOKE(AfterDelay, static_cast<float>(delay)); }

void OnEnableDisableDelayRelay::OnDisable() {
    // Without the cancel, an object disabled before its delay ran out would still run the enable
    // list afterwards.
    CancelInvoke();
    onDisableEvent.Invoke();
}

void OnEnableDisableDelayRelay::AfterDelay() { onEnableEvent.Invoke(); }

void DelayedEnable::Start() { StartCoroutine(EnableLater()); }

engine::Coroutine DelayedEnable::EnableLater() {
    co_await engine::WaitForSeconds(wait);
    // Tested after the wait, since the target may have been destroyed meanwhile.
    if (objectToEnable) objectToEnable->SetActive(true);
}

void OnEvent::TimescaleOne() { engine::Time::SetTimeScale(1.0f); }
void OnEvent::TimescaleZero() { engine::Time::SetTimeScale(0.0f); }
void OnEvent::AudiolistenerVolumeOne() { engine::AudioListener::SetVolume(1.0f); }
void OnEvent::AudiolistenerVolumeZero() { engine::AudioListener::SetVolume(0.0f); }

void OnEvent::RenavigatePlayerArrow() {
    QuestsManager* sideQuests = QuestsManager::Instance.get();
    engine::GameObject* arrow = sideQuests ? sideQuests->playerNavigationArrow.get() : nullptr;
    if (!arrow) return;
    arrow->SetActive(true);
    auto* pointer = arrow->GetComponent<NewArrow>();
    const auto& indicators = sideQuests->navigationIndicators;
    // Index 4 needs at least five entries; a shorter list counts as having no indicator.
    engine::GameObject* indicatorObject =
        kArrowIndicatorIndex < static_cast<int>(indicators.size()) ? indicators[kArrowIndicatorIndex].get() : nullptr;
    engine::Transform* indicator = indicatorObject ? &indicatorObject->transform() : nullptr;
    if (pointer && indicator) pointer->target = indicator;
}
