#pragma once
// The game-side holder of one remote-configuration value. Nothing in the game initialises it, so it answers
// the "before remote configuration is ready" value unless scene content sets `is_initialized`.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class RemoteValues : public engine::MonoBehaviour {
public:
    static inline engine::Ref<RemoteValues> Instance;

    bool is_initialized = false;

    void Awake() override;
    // True until initialised; then the remote boolean "isShopTutorial".
    bool isShopTutorial() const;
};
