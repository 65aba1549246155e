/*
 * Reads the game mode once, at wake, and gives two lists of scene objects opposite active states
 * from it.
 */
#include "quests/EnableQuestManagerBasedOnSelectedMode.h"

#include "core/HelperFunctionsTQ.h"

void EnableQuestManagerBasedOnSelectedMode::Awake() {
    const bool career = HelperFunctionsTQ::isCareerMode();
    for (const auto& object : questManagerOpenWorld)
        if (object) object->SetActive(!career);
    for (const auto& object : questManagerCareerMode)
        if (object) object->SetActive(career);
}
