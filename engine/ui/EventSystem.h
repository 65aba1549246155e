#pragma once
// The scene's pointer router. While an EventSystem is active, each Input phase routes the frame's touches
// (or the mouse, when no finger is down) to the top-most graphic taking rays: enter, exit, down, up, click,
// begin drag, drag, end drag and scroll. Without one, real pointers reach no UI (as in the usual engine);
// ui::TapPath still works, so scripts do not depend on a scene detail.
//
// Pointer ids: the mouse is -1 (a pointer only once the mouse has sent an event), fingers use their fingerId, scripted taps use kScriptPointerId.
// IsPointerOverGameObject() with no id answers for the mouse and for every finger that is down, which is what
// game code that asks "is the pointer over UI" means on a touch screen.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

constexpr int kMousePointerId = -1;
constexpr int kScriptPointerId = -100;

class EventSystem : public MonoBehaviour {
public:
    // The most recently enabled EventSystem, or nullptr.
    static EventSystem* current();

    int pixelDragThreshold = 10;

    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    // Hits at the event's position, top-most first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go) { selected_ = go; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> selected_;
};

}  // namespace engine::ui
