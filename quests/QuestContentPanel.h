#pragma once
// The panel that shows the running quest's content. Until the quest subsystem lands, only the static event the
// HUD caches the panel from: raised with the panel's object and its details text when it is enabled.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class QuestContentPanel : public engine::MonoBehaviour {
public:
    static inline engine::Event<engine::GameObject*, const std::string&> questContentEnabledEvent;
};
