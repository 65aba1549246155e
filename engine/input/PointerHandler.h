#pragma once
// What a behaviour implements, beside MonoBehaviour, to hear the pointer pressed on its object's colliders:
// `OnMouseDown` in the frame of the press, `OnMouseDrag` every later frame the pointer stays down (the routing
// is engine/input/MouseEvents.h). A mix-in rather than two more MonoBehaviour hooks, so a behaviour that does
// not take presses costs the routing nothing to skip.
namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
};

}  // namespace engine
