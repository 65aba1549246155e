#pragma once
// The panel that shows the running quest's content. When it is enabled it announces itself (its object and the
// text of its details) on the static event, from which the HUD and the quest managers keep it.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class QuestContentPanel : public engine::MonoBehaviour {
public:
    static inline engine::Event<engine::GameObject*, const std::string&> questContentEnabledEvent;

    engine::Ref<engine::GameObject> details;
    std::string detailsText;

    void OnEnable() override {
        if (questContentEnabledEvent.HasSubscribers()) questContentEnabledEvent.Raise(&gameObject(), detailsText);
    }
};
