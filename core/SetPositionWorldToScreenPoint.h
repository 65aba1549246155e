#pragma once
// Pins a UI element to the screen point of a world object, once when it wakes and again on each call of
// AdjustPosition (it does not follow the object every frame). The element keeps its z and loses any rotation.
// Without a camera or a world object, AdjustPosition leaves the element where it is.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

class SetPositionWorldToScreenPoint : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> refObject;
    engine::Ref<engine::ui::RectTransform> m_rect;

    void Awake() override;
    void AdjustPosition();

private:
    void TakeOwnRect();
};
