#pragma once
// Lets the player decline an open-world quest call: the call panel closes, the phone stops, a panel names the
// quest " IS NOW AVAILABLE!" with buttons to start it by hand, and the call rings again after
// `timeToCallAgainIfCancelled` seconds. Both tuning values come from the global game manager when it starts.
//
// Choice recorded here: a manual start withdraws the pending call (`questCancelled` cleared, the call-again
// delay cancelled), so the call does not ring during the quest it started.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class QuestManagerScript;

class CallCancelScript : public engine::MonoBehaviour {
public:
    static constexpr const char* kAvailableSuffix = " IS NOW AVAILABLE!";

    bool canCancelTheCall = true;
    float timeToCallAgainIfCancelled = 40.0f;
    bool questCancelled = false;
    engine::Ref<engine::ui::Button> callCancelButton;
    std::vector<engine::Ref<engine::ui::Button>> startQuestManuallyButton;
    engine::Ref<engine::GameObject> cancelledMissionDetails;
    engine::Ref<engine::ui::Text> missionNameText;
    engine::Ref<engine::ui::Text> missionAvailableText;
    engine::Ref<QuestManagerScript> m_QuestManager;

    void Start() override;

    void CancelTheCall();
    void StartQuestManually();
    void CallAgain();
};
