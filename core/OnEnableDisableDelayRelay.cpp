/*
 * Schedules AfterDelay on enable; OnDisable cancels it before raising its own event, so an enable
 * shorter than the delay yields only onDisableEvent.
 */
#include "core/OnEnableDisableDelayRelay.h"

#include "core/NewArrow.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "quests/QuestsManager.h"

void OnEnableDisableDelayRelay::OnEnable() { ENGINE_INVOKE(AfterDelay, static_cast<float>(delay)); }

void OnEnableDisableDelayRelay::OnDisable() {
    CancelInvoke();
    onDisableEvent.Invoke();
}

void OnEnableDisableDelayRelay::AfterDelay() { onEnableEvent.Invoke(); }
