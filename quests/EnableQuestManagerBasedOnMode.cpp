/*
 * Decides which of the two quest managers is switched on. In open-world play, a quest that starts
 * switches off the manager of the other mode, and a completion or abort from either one restores
 * both. A start arrives by two routes: a quest being enabled, where the mode is looked up in
 * GlobalGameManager, and a start from the map, where the event carries the mode.
 */
#include "quests/EnableQuestManagerBasedOnMode.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/core/GameObject.h"
#include "quests/MapBasedQuestManager.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestScript.h"

namespace {

// Sets both the object and the component, so that turning on undoes both halves of turning off. An
// unassigned manager is ignored.
void Switch(engine::MonoBehaviour* manager, bool on) {
    if (!manager) return;
    manager->gameObject().SetActive(on);
    manager->SetEnabled(on);
}

}  // namespace

void EnableQuestManagerBasedOnMode::Awake() {
    if (HelperFunctionsTQ::isCareerMode()) {
        SwitchOpenWorld(false);
        SetEnabled(false);
        return;
    }
    // Outside career mode the shared mode is set on waking, so OnQuestEnabled finds OPENWORLD
    // until something else changes it.
    if (GlobalGameManager* global = Singleton<GlobalGameManager>::Instance())
        global->currentQuestMode = SelectedQuestMode::OPENWORLD;
}

void EnableQuestManagerBasedOnMode::OnEnable() {
    // Starting from an empty list keeps one set of handlers even if OnEnable runs twice without
    // OnDisable.
    subscriptions_.clear();
    subscriptions_.push_back(QuestScript::questEnabledEvent.Subscribe(this, [this](QuestScript* q) { OnQuestEnabled(q); }));
    subscriptions_.push_back(MapBasedQuestManager::questStartedFromMapEvent.Subscribe(
        this, [this](SelectedQuestMode mode) { OnQuestStartedFromMap(mode); }));
    subscriptions_.push_back(QuestManagerScript::QuestCompleteEvent.Subscribe(this, [this](QuestScript*) { BothOn(); }));
    subscriptions_.push_back(QuestManagerScript::OnQuestAbortedEvent.Subscribe(this, [this](QuestScript*) { BothOn(); }));
    subscriptions_.push_back(
        QuestManagerScriptCareerMode::QuestCompleteEvent.Subscribe(this, [this](QuestScript*) { BothOn(); }));
    subscriptions_.push_back(
        QuestManagerScriptCareerMode::OnQuestAbortedEvent.Subscribe(this, [this](QuestScript*) { BothOn(); }));
}

void EnableQuestManagerBasedOnMode::OnDisable() { subscriptions_.clear(); }

void EnableQuestManagerBasedOnMode::SwitchOpenWorld(bool on) { Switch(owQuestManager.get(), on); }

void EnableQuestManagerBasedOnMode::SwitchCareer(bool on) { Switch(cmQuestManager.get(), on); }

void EnableQuestManagerBasedOnMode::OnQuestEnabled(QuestScript*) {
    const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    // The quest itself isn't consulted, so currentQuestMode has to be set before questEnabledEvent
    // fires. NONE, also used when there is no global manager, leaves both managers as they are.
    const SelectedQuestMode mode = global ? global->currentQuestMode : SelectedQuestMode::NONE;
    if (mode == SelectedQuestMode::OPENWORLD) SwitchCareer(false);
    else if (mode == SelectedQuestMode::CAREER) SwitchOpenWorld(false);
}

void EnableQuestManagerBasedOnMode::OnQuestStartedFromMap(SelectedQuestMode mode) {
    if (mode == SelectedQuestMode::OPENWORLD) SwitchCareer(false);
    else if (mode == SelectedQuestMode::CAREER) SwitchOpenWorld(false);
}

// Needs no record of which manager was off: switching on the one that stayed on sets the state it
// already has.
void EnableQuestManagerBasedOnMode::BothOn() {
    SwitchOpenWorld(true);
    SwitchCareer(true);
}
