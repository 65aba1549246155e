#pragma once
// Per-run UI state: canvas and layout refresh, the graphic order every query shares, raycasts and the
// pointer routing behind EventSystem and TapPath.
//
// Order: root canvases (and nested canvases that override sorting) sort by sortingOrder, ties by the order
// they appear in the loaded scenes; inside a canvas, graphics draw in hierarchy order, so later siblings and
// children are on top. Raycasts walk that order backwards and keep graphics that are active and enabled,
// take rays, sit under a canvas with an enabled GraphicRaycaster (on its own canvas or one above), are not
// under a canvas group that stops blocking rays, contain the point and are not clipped away by a RectMask2D.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameList.h"
#include "engine/core/Ref.h"
#include "engine/input/InputService.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventData.h"

namespace engine::ui {

class Canvas;
class EventSystem;
class Graphic;

struct OrderedGraphic {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas it sorts with
    int sortingOrder = 0;
    int depth = 0;
    bool clipped = false;
    Rect clipRect;
};

class UiService : public EngineService {
public:
    explicit UiService(Engine& engine);
    ~UiService() override;

    // Canvas sizes, then layout groups, parents first.
    void Refresh();
    // Every drawable graphic in draw order (bottom first). Refreshes first.
    std::vector<OrderedGraphic> OrderedGraphics();
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);

    // Pointer routing, used by the Input phase and by scripted taps.
    void PointerDown(int pointerId, const Vector2& position, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, const Vector2& position);
    void PointerUp(int pointerId, const Vector2& position);
    void Scroll(int pointerId, const Vector2& position, const Vector2& delta);
    // Drops a pointer's state: exit events for what it hovered, end drag when dragging.
    void ReleasePointer(int pointerId);

    bool IsPointerOver(int pointerId) const;
    bool IsAnyPointerOver() const;

    // Canvases that are enabled on active objects (Canvas keeps itself listed); root ones in scene order.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    std::vector<Canvas*> RootCanvases() const;

    void RegisterEventSystem(EventSystem& system);
    void UnregisterEventSystem(EventSystem& system);
    EventSystem* currentEventSystem() const;

private:
    struct PointerState {
        Vector2 position;
        Vector2 pressPosition;
        PointerButton button = PointerButton::Left;
        bool pressed = false;
        bool eligibleForClick = false;
        bool dragging = false;
        Ref<GameObject> enter;
        Ref<GameObject> press;
        Ref<GameObject> rawPress;
        Ref<GameObject> drag;
        RaycastResult current;
        RaycastResult pressRaycast;
        int clickCount = 0;
        float clickTime = -1.0f;
    };

    void RouteFrame();
    PointerEventData MakeData(int pointerId, const PointerState& state, const Vector2& delta) const;
    void UpdateHover(int pointerId, PointerState& state, GameObject* hit);
    int DragThreshold() const;

    Engine& engine_;
    InputService::StageId stage_ = 0;
    std::map<int, PointerState> pointers_;
    std::vector<Ref<EventSystem>> systems_;
    FrameList<Canvas> canvases_;
};

}  // namespace engine::ui
