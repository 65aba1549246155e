#pragma once
// On a quest's start or abort, sets every listed quest counter back to 0 (the open-world manager's outside
// career mode, the career manager's always).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace platform::quest {
class DataSynchronizer;
}

class ResetDataSyncsOnQuestCompleteorAbort : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<platform::quest::DataSynchronizer>> dataSyncs;
    bool isCareerMode = false;

    void OnEnable() override;
    void OnDisable() override;
    void ResetDataSyncs();

private:
    std::vector<engine::Subscription> subscriptions_;
};
