#pragma once
// Keeps one quest manager running while a quest of the other runs in the open world: a quest enabled (or
// started from the map) switches the other manager off, and any completion or abort switches both on. Off is
// the manager's object inactive and its component disabled. In career mode it switches the open-world manager
// off when it wakes and then disables itself.
#include <vector>

#include "core/GameModes.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class QuestManagerScript;
class QuestManagerScriptCareerMode;
class QuestScript;

class EnableQuestManagerBasedOnMode : public engine::MonoBehaviour {
public:
    engine::Ref<QuestManagerScript> owQuestManager;
    engine::Ref<QuestManagerScriptCareerMode> cmQuestManager;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnQuestEnabled(QuestScript* quest);
    void OnQuestStartedFromMap(SelectedQuestMode mode);
    void BothOn();
    void SwitchOpenWorld(bool on);
    void SwitchCareer(bool on);

private:
    std::vector<engine::Subscription> subscriptions_;
};
