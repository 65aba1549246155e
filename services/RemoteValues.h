#pragma once
// The game-side holder of the remote value "isShopTutorial". Until it is initialised it answers true; the
// splash scene initialises it (`initialiseOnStart`): defaults "FloorID" and "isShopTutorial" true, a fetch with
// a one-minute cache and its activation, then `is_initialized`.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class RemoteValues : public engine::MonoBehaviour {
public:
    static inline engine::Ref<RemoteValues> Instance;

    bool is_initialized = false;
    bool initialiseOnStart = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Initialize();
    // True until initialised; then the remote boolean "isShopTutorial".
    bool isShopTutorial() const;
};
