/*
 * Passes clicks on the Button of its own object to a static event, so listeners need no reference
 * to this component; without a Button, Start connects nothing.
 */
#pragma once
// The HUD button that opens the in-game inventory.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"

class OpenInventoryButton : public engine::MonoBehaviour {
public:
    static inline engine::Event<> buttonClickedEvent;

    void Start() override {
        if (auto* b = gameObject().GetComponent<engine::ui::Button>())
            b->onClick.AddListener([] {
                if (buttonClickedEvent.HasSubscribers()) buttonClickedEvent.Raise();
            });
    }
};
