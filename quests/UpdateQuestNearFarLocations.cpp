/*
 * Chooses between a quest's near and far places once, on waking, by the global tuning flag.
 */
#include "quests/UpdateQuestNearFarLocations.h"

#include "core/GlobalGameManager.h"
#include "core/SingletonBase.h"
#include "engine/core/GameObject.h"
#include "quests/QuestScript.h"

namespace {

const GlobalGameManager* Tuning() { return Singleton<GlobalGameManager>::Instance(); }

}  // namespace

void UpdateQuestNearFarLocations::Awake() {
    m_Quest = gameObject().GetComponent<QuestScript>();
    const GlobalGameManager* global = Tuning();
    // Without a global manager the near places stand, and the quest is told false.
    makeLocationFar = global && global->areLocationsFar;
    if (makeLocationFar)
        if (const QuestPositions* far = questPositionsFar.get())
            far->UpdatePositions(cutsceneToRelocate.get(), task1.get(), task2.get(), targetLocation.get());
    if (QuestScript* quest = m_Quest.get()) quest->locationIsFar = makeLocationFar;
}
