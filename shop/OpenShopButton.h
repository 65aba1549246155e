#pragma once
// A button that opens the shop screen (the HUD's shop buttons, the menu's shop card).
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"

class OpenShopButton : public engine::MonoBehaviour {
public:
    static inline engine::Event<> buttonClickedEvent;

    void Start() override {
        if (auto* b = gameObject().GetComponent<engine::ui::Button>())
            b->onClick.AddListener([] {
                if (buttonClickedEvent.HasSubscribers()) buttonClickedEvent.Raise();
            });
    }
};
