/*
 * Copies one global tuning flag onto a quest at wake and swaps the quest's triggers if it is set.
 */
#include "quests/Exp2DontGetBackInCar.h"

#include "core/GlobalGameManager.h"
#include "core/SingletonBase.h"
#include "engine/core/GameObject.h"
#include "quests/QuestScript.h"

void Exp2DontGetBackInCar::Awake() {
    m_Quest = gameObject().GetComponent<QuestScript>();
    const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    // With no global manager this becomes false, replacing any value the scene had given the
    // field.
    dontGetBackInCar = global && global->dontGetBackInCar;
    if (dontGetBackInCar) {
        if (engine::GameObject* old = defaultTrigger.get()) old->SetActive(false);
        if (engine::GameObject* fresh = newTrigger.get()) fresh->SetActive(true);
    }
    if (QuestScript* quest = m_Quest.get()) quest->dontGetInCar = dontGetBackInCar;
}
