#pragma once
// Per-run state and test double of the store stand-ins (review and in-app update).
#include "engine/core/Engine.h"
#include "platform/sdk/OutcomeScript.h"

namespace platform {

class StoreServices : public engine::EngineService {
public:
    explicit StoreServices(engine::Engine&) {}
    static StoreServices& Get() { return engine::Engine::Current().Service<StoreServices>(); }

    OutcomeScript reviewRequestScript;
    OutcomeScript reviewLaunchScript;
    OutcomeScript updateCheckScript;
    int reviewFlowsLaunched = 0;
    int updatesStarted = 0;
    int updateCompletions = 0;
};

}  // namespace platform
