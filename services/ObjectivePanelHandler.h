#pragma once
// A panel that covers the side quests' objective while it shows: when it opens it hides the first active
// objective panel and caller subtitle (remembering them), and shows them again and lets the game run when it
// closes. A panel named "FirstAd" also freezes the game at the end of the frame it opened in.
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ObjectivePanelHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> panelThatIsOn;
    engine::Ref<engine::GameObject> voiceTextThatIsOn;
    bool freezePending = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void HideObjective();
    engine::Coroutine FreezeAtEndOfFrame();
};
