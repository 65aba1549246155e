/*
 * Runs one coroutine that waits, then activates the object; the reference is tested after the wait
 * because the object may be destroyed meanwhile.
 */
#include "core/DelayedEnable.h"

#include "core/NewArrow.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "quests/QuestsManager.h"

void DelayedEnable::Start() { StartCoroutine(EnableLater()); }

engine::Coroutine DelayedEnable::EnableLater() {
    co_await engine::WaitForSeconds(wait);
    if (objectToEnable) objectToEnable->SetActive(true);
}
