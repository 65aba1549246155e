#pragma once
// A fly prompt: each click of its button waits for the hero to take off, then runs `eventsToInvoke` and hides
// the prompt (which ends any other wait). Without a hero controller clicks do nothing.
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace QRV {
class TaviroController;
}
namespace engine::ui {
class Button;
}

class FlyButtonClickedTutorial : public engine::MonoBehaviour {
public:
    engine::Ref<QRV::TaviroController> heroController;
    engine::Ref<engine::ui::Button> m_Button;
    engine::Action<> eventsToInvoke;

    void Start() override;
    void TransformButtonClicked();
    engine::Coroutine TransformRoutine();
};
