/*
 * Writes the name of a quest into a label when questEnabledEvent reports it. The subscription
 * lasts only while the component is enabled, and the label keeps its last name afterwards.
 */
#pragma once
// Shows the name of the quest that was last enabled.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "quests/QuestScript.h"

class QuestNameTextScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> m_Text;

    void OnEnable() override {
        subscription_ = QuestScript::questEnabledEvent.Subscribe(this, [this](QuestScript* quest) {
            if (quest && m_Text) m_Text->text = quest->questName;
        });
    }
    void OnDisable() override { subscription_.Reset(); }

private:
    engine::Subscription subscription_;
};
