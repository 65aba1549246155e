/*
 * Schedules the bound event by the clip's length alone; nothing here plays the clip or checks that
 * it is playing.
 */
#include "core/InvokeEventAfterGivenClipPlayed.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

void InvokeEventAfterGivenClipPlayed::Start() {
    if (!clip) {
        engine::Debug::LogWarning("[sound] InvokeEventAfterGivenClipPlayed on '" + name() +
                                  "' has no clip; its event is never raised");
        return;
    }
    ENGINE_INVOKE(RaiseEvent, clip->length());
}
