#pragma once
// On-screen button feeding a virtual button: pointer down presses `buttonName`, pointer up releases it, and
// disabling or deactivating while held releases it too, so a hidden button never stays stuck down.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class ButtonHandler : public MonoBehaviour, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
public:
    std::string buttonName = "Jump";

    void SetDownState();
    void SetUpState();
    void SetAxisPositiveState(const std::string& axis) const;
    void SetAxisNegativeState(const std::string& axis) const;
    void SetAxisNeutralState(const std::string& axis) const;

    void OnPointerDown(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;
    void OnDisable() override;

private:
    bool held_ = false;
};

}  // namespace engine
