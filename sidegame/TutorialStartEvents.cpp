/*
 * While the saved tutorial flag is 0, Start already stops the boss countdown; the two tutorial
 * calls then freeze and release the zombies through the wave controller.
 */
#include "sidegame/TutorialStartEvents.h"

#include "core/TQConstants.h"
#include "engine/storage/PlayerPrefs.h"
#include "sidegame/TimerHandler.h"
#include "sidegame/ZombiesModeHandler.h"

void TutorialStartEvents::Start() {
    if (engine::PlayerPrefs::GetInt(TQConstants::SNIPER_TUTORIAL_COMPLETE, 0) != 0) return;
    if (zombieModeHandler && zombieModeHandler->bossTimer) zombieModeHandler->bossTimer->StopTime();
}

void TutorialStartEvents::TutorialStarted() {
    if (!zombieModeHandler) return;
    zombieModeHandler->PauseAll();
    if (zombieModeHandler->bossTimer) zombieModeHandler->bossTimer->StopTime();
}

void TutorialStartEvents::TutorialComplete() {
    if (!zombieModeHandler) return;
    zombieModeHandler->Resume();
    // StopTime leaves totalTime as it was, so handing it back continues from there.
    if (TimerHandler* timer = zombieModeHandler->bossTimer.get()) timer->StartTime(timer->totalTime);
}
