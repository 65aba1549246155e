#pragma once
// What a pointer handler is told. The object pointers are valid for the duration of the call only: the event
// system keeps handles and fills them in for each call.
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class PointerButton { Left, Right, Middle };

struct RaycastResult {
    GameObject* gameObject = nullptr;
    int sortingOrder = 0;
    // Draw order across all canvases: larger is on top.
    int depth = 0;
    Vector2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData {
public:
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    GameObject* rawPointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool used() const { return used_; }
    void Use() { used_ = true; }

private:
    bool used_ = false;
};

}  // namespace engine::ui
