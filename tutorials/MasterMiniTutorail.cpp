/*
 * Start adds the logging callback and removes it by id, leaving the list as it was; StartTutorail
 * adds it and keeps it.
 */
#include "tutorials/MasterMiniTutorail.h"

#include "engine/core/Log.h"

void MasterMiniTutorail::JoyStickTutorial() { engine::Debug::Log("Function Called"); }

void MasterMiniTutorail::Start() {
    const auto id = act.AddListener(JoyStickTutorial);
    act.RemoveListener(id);
}

void MasterMiniTutorail::StartTutorail() {
    act.AddListener(JoyStickTutorial);
    engine::Debug::Log("Event Started");
}
