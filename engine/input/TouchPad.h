#pragma once
// On-screen look pad: dragging on it feeds the look axes with the pointer's movement each frame (pixels ×
// sensitivity); a frame without movement, a release or a disable reads 0.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class TouchPad : public MonoBehaviour, public ui::IPointerDownHandler, public ui::IPointerUpHandler,
                 public ui::IDragHandler {
public:
    std::string horizontalAxisName = "Mouse X";
    std::string verticalAxisName = "Mouse Y";
    float xSensitivity = 0.1f;
    float ySensitivity = 0.1f;

    bool held() const { return held_; }

    void OnPointerDown(ui::PointerEventData& data) override;
    void OnDrag(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;
    void OnDisable() override;

private:
    bool held_ = false;
};

}  // namespace engine
