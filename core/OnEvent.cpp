/*
 * Sets the global time scale and listener volume to fixed values, without remembering what they
 * were before, and re-aims the player's arrow at an indicator held by the quest manager.
 */
#include "core/OnEvent.h"

#include "core/NewArrow.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "quests/QuestsManager.h"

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
    // Index 4 needs at least five entries: with four, 4 < 4 fails, the indicator is null and the
    // arrow, already activated above, keeps its former target.
    engine::GameObject* indicatorObject =
        kArrowIndicatorIndex < static_cast<int>(indicators.size()) ? indicators[kArrowIndicatorIndex].get() : nullptr;
    engine::Transform* indicator = indicatorObject ? &indicatorObject->transform() : nullptr;
    if (pointer && indicator) pointer->target = indicator;
}
