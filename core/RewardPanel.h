#pragma once
// An animated panel that opens when enabled and announces when its closing animation has ended.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class RewardPanel : public engine::MonoBehaviour {
public:
    static inline engine::Event<> panelClosedEvent;
    static constexpr const char* kOpenState = "OpenPanel";
    static constexpr const char* kCloseState = "ClosePanel";

    engine::Ref<engine::Animator> m_Animator;

    void Awake() override;
    void OnEnable() override;
    void ClosePanel();
    // The closing animation's end event.
    void PanelClosed();
};
