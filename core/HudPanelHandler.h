#pragma once
// The coins display of the permanent UI panel. For now only the credit: `refreshView` adds to the stored
// balance, saves the preferences at once and announces the new balance; the count-up animation comes later.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class HudPanelHandler : public engine::MonoBehaviour {
public:
    // Raised with every new balance.
    static inline engine::Event<int> coinsRefreshedEvent;

    // `addition` may be negative. `playCoinCounter` has no effect.
    void refreshView(int addition, bool playCoinCounter);
};
