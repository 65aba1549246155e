#pragma once
// On-screen stick. Pressing and dragging moves the handle (this object) up to movementRange canvas units
// from where it rests; the axes read the offset divided by the range, so they lie in -1..1 and the pair stays
// within the unit circle. Releasing, disabling or deactivating puts the handle back and the axes to 0.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Joystick : public MonoBehaviour,
                 public ui::IPointerDownHandler,
                 public ui::IPointerUpHandler,
                 public ui::IDragHandler {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    float movementRange = 100.0f;
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    Vector2 value() const { return value_; }

    void OnPointerDown(ui::PointerEventData& data) override;
    void OnDrag(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveTo(const Vector2& screenPoint);
    void Publish(const Vector2& v);
    float PixelRange() const;

    Vector3 restPosition_;
    bool held_ = false;
    Vector2 value_;
};

}  // namespace engine
