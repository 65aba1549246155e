/*
 * Orders the UI's graphics for drawing and hit testing, and turns touches, the mouse and scripted
 * taps into pointer events. Once per pointer stage RouteFrame refreshes the layout and feeds
 * PointerDown, PointerMove and PointerUp, which raycast, update hover and run handlers. Their
 * shared state is one PointerState per pointer id in pointers_. Handlers may call back into this
 * service and erase an entry, so code that runs after them often looks the entry up again.
 */
#include "engine/ui/UiService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// The graphics of one canvas, drawn as a block. sceneOrder is the rank of the root canvas, which
// nested batches inherit, and it breaks ties in sortingOrder.
struct Batch {
    Canvas* canvas;
    int sortingOrder;
    std::size_t sceneOrder;
    std::vector<OrderedGraphic> graphics;
};

// An enabled raycaster on any canvas at or above the object is enough; a canvas without one passes
// the search on to its parents.
bool HasRaycaster(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        const GameObject& g = t->gameObject();
        if (!g.GetComponent<Canvas>()) continue;
        if (auto* r = g.GetComponent<GraphicRaycaster>(); r && r->enabled()) return true;
    }
    return false;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rects that do not overlap give a zero-sized result, not a negative one: x ranges 0..10 and
    // 20..30 become 20..20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// Walks a canvas subtree in hierarchy order; nested canvases that override sorting start their own batch.
void Walk(Transform& t, Batch& batch, std::vector<Batch>& batches, bool clipped, Rect clip, bool isBatchRoot) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy() || go.destroyRequested()) return;
    // The root of a batch skips this test; otherwise a nested canvas would open a new batch for
    // itself without end.
    if (!isBatchRoot) {
        if (auto* c = go.GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) {
            Batch nested{c, c->sortingOrder, batch.sceneOrder, {}};
            Walk(t, nested, batches, clipped, clip, true);
            batches.push_back(std::move(nested));
            return;
        }
    }
    if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled())
        if (auto* rt = dynamic_cast<RectTransform*>(&t)) {
            // clip is passed by value, so the narrowed rect reaches this object's own graphics and
            // its descendants but not its siblings.
            clip = clipped ? Intersect(clip, rt->ScreenRect()) : rt->ScreenRect();
            clipped = true;
        }
    for (const auto& c : go.components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->enabled())
            batch.graphics.push_back(OrderedGraphic{g, batch.canvas, batch.sortingOrder, 0, clipped, clip});
    for (Transform* child : std::vector<Transform*>(t.children())) Walk(*child, batch, batches, clipped, clip, false);
}

// Runs an object's layouts before those of its children, so a nested layout works after its parent
// has placed it.
void RefreshTree(Transform& t) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    for (const auto& c : go.components())
        if (auto* layout = ComponentCast<LayoutGroup>(c.get()); layout && layout->enabled()) layout->SetLayout();
    for (Transform* child : t.children()) RefreshTree(*child);
}

}  // namespace

UiService::UiService(Engine& engine) : engine_(engine) {
    // The callback captures this, so the destructor has to remove the stage. It uses FindService
    // because the input service may already be gone.
    stage_ = engine_.Service<InputService>().AddPointerStage([this] { RouteFrame(); });
}

UiService::~UiService() {
    if (auto* input = engine_.FindService<InputService>()) input->RemovePointerStage(stage_);
}

void UiService::AddCanvas(Canvas& canvas) { canvases_.Add(canvas, canvas.GetInstanceID()); }

void UiService::RemoveCanvas(Canvas& canvas) { canvases_.Remove(canvas.GetInstanceID()); }

std::vector<Canvas*> UiService::RootCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_.Snapshot())
        if (!c->gameObject().destroyRequested() && c->isRootCanvas()) out.push_back(c);
    // Ties in sorting order go by the order the canvases appear in the loaded scenes.
    const std::vector<SceneData*> scenes = engine_.LoadedScenes();
    auto rank = [&scenes](const Canvas* c) {
        const SceneData* scene = c->gameObject().sceneData();
        // A scene missing from the loaded list gets the index one past the end, which puts its
        // canvases last. The pair compares scene first, then place within the scene.
        const auto at = std::find(scenes.begin(), scenes.end(), scene) - scenes.begin();
        return std::pair<std::ptrdiff_t, std::size_t>(at, c->gameObject().sceneOrder());
    };
    std::sort(out.begin(), out.end(), [&rank](const Canvas* a, const Canvas* b) { return rank(a) < rank(b); });
    return out;
}

void UiService::Refresh() {
    for (Canvas* c : RootCanvases()) {
        c->Refresh();
        RefreshTree(c->transform());
    }
}

// Gathers the batches, sorts them by sorting order and joins them bottom first. A nested canvas
// with overriding order 5 inside a canvas of order 0 is therefore drawn above another root canvas
// of order 3. World space canvases are left out.
std::vector<OrderedGraphic> UiService::OrderedGraphics() {
    Refresh();
    std::vector<Batch> batches;
    std::size_t order = 0;
    for (Canvas* c : RootCanvases()) {
        if (c->renderMode == RenderMode::WorldSpace) continue;
        Batch batch{c, c->sortingOrder, order++, {}};
        Walk(c->transform(), batch, batches, false, Rect(), true);
        batches.push_back(std::move(batch));
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sceneOrder < b.sceneOrder;
    });
    std::vector<OrderedGraphic> out;
    for (Batch& b : batches)
        for (OrderedGraphic& g : b.graphics) {
            // Depth is the position in the whole joined list, so a higher depth is drawn later,
            // across canvases too.
            g.depth = static_cast<int>(out.size());
            out.push_back(g);
        }
    return out;
}

// Tests the graphics in reverse draw order, so the first hit is the topmost one and callers take
// front(). Each call refreshes and sorts the whole UI again.
std::vector<RaycastResult> UiService::RaycastAll(const Vector2& point) {
    std::vector<RaycastResult> hits;
    const auto graphics = OrderedGraphics();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt || !rt->ContainsWorldPoint(point)) continue;
        // A point outside the mask misses the graphic even where its own rect contains it.
        if (it->clipped && !it->clipRect.Contains(point)) continue;
        if (!HasRaycaster(g->gameObject())) continue;
        if (!EffectiveGroupState(g->gameObject()).blocksRaycasts) continue;
        hits.push_back(RaycastResult{&g->gameObject(), it->sortingOrder, it->depth, point});
    }
    return hits;
}

int UiService::DragThreshold() const {
    EventSystem* es = currentEventSystem();
    return es ? es->pixelDragThreshold : 10;
}

// Copies the pointer's state into event data. What a handler changes in that data does not flow
// back into the PointerState.
PointerEventData UiService::MakeData(int pointerId, const PointerState& s, const Vector2& delta) const {
    PointerEventData d;
    d.pointerId = pointerId;
    d.button = s.button;
    d.position = s.position;
    d.delta = delta;
    d.pressPosition = s.pressPosition;
    d.eligibleForClick = s.eligibleForClick;
    d.dragging = s.dragging;
    d.clickCount = s.clickCount;
    d.clickTime = s.clickTime;
    d.pointerEnter = s.enter.get();
    d.pointerPress = s.press.get();
    d.rawPointerPress = s.rawPress.get();
    d.pointerDrag = s.drag.get();
    d.pointerCurrentRaycast = s.current;
    d.pointerPressRaycast = s.pressRaycast;
    return d;
}

// Compares the ancestor chains of the old and new hit objects. Moving from Panel/A to Panel/B
// sends exit to A and enter to B, and nothing to Panel. Exits come before enters, and each list
// runs from the innermost object outwards.
void UiService::UpdateHover(int pointerId, PointerState& s, GameObject* hit) {
    GameObject* old = s.enter.get();
    if (old == hit) return;
    // Exit what is no longer under the pointer, enter what newly is, leaving shared ancestors alone.
    std::vector<GameObject*> oldChain, newChain;
    for (Transform* t = old ? &old->transform() : nullptr; t; t = t->parent()) oldChain.push_back(&t->gameObject());
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) newChain.push_back(&t->gameObject());
    auto contains = [](const std::vector<GameObject*>& v, GameObject* g) {
        return std::find(v.begin(), v.end(), g) != v.end();
    };
    // Stored before the handlers run, so IsPointerOver already answers for the new object inside
    // them.
    s.enter = hit;
    PointerEventData d = MakeData(pointerId, s, Vector2::zero);
    // Held as Ref because a handler may destroy an object further down the list.
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* g : oldChain)
        if (!contains(newChain, g)) exits.emplace_back(g);
    for (GameObject* g : newChain)
        if (!contains(oldChain, g)) enters.emplace_back(g);
    for (auto& g : exits) ExecuteOn<IPointerExitHandler>(g.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (auto& g : enters)
        ExecuteOn<IPointerEnterHandler>(g.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void UiService::PointerDown(int pointerId, const Vector2& position, PointerButton button) {
    PointerState& s = pointers_[pointerId];
    // A second down without an up first finishes the earlier press, so its handlers get their up
    // event.
    if (s.pressed) PointerUp(pointerId, s.position);
    PointerState& st = pointers_[pointerId];
    const auto hits = RaycastAll(position);
    st.position = position;
    st.pressPosition = position;
    st.button = button;
    st.current = hits.empty() ? RaycastResult{} : hits.front();
    st.current.screenPosition = position;
    GameObject* hit = st.current.gameObject;
    Ref<GameObject> hitRef(hit);
    UpdateHover(pointerId, st, hit);
    st.pressRaycast = st.current;
    st.pressed = true;
    st.eligibleForClick = true;
    st.dragging = false;
    st.rawPress = hit;
    PointerEventData d = MakeData(pointerId, st, Vector2::zero);
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hitRef.get(), [&](IPointerDownHandler& h) {
        h.OnPointerDown(d);
    });
    // With no down handler under the pointer, the object that would take the click becomes the
    // pressed one, so PointerUp can still match it.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hitRef.get());
    PointerState& after = pointers_[pointerId];
    const float now = Time::unscaledTime();
    // The interval runs from press to press on the same object: presses at 1.0 and 1.2 seconds
    // count 1 and 2, and one at 1.6 starts again at 1.
    if (press && press == after.press.get() && now - after.clickTime < kDoubleClickSeconds)
        ++after.clickCount;
    else
        after.clickCount = 1;
    after.clickTime = now;
    after.press = press;
    after.drag = GetEventHandler<IDragHandler>(hitRef.get());
    if (EventSystem* es = currentEventSystem()) es->SetSelectedGameObject(press);
}

// Updates position, hit and hover, then starts or continues a drag if a pressed object has a drag
// handler.
void UiService::PointerMove(int pointerId, const Vector2& position) {
    PointerState& s = pointers_[pointerId];
    const Vector2 delta = position - s.position;
    s.position = position;
    const auto hits = RaycastAll(position);
    s.current = hits.empty() ? RaycastResult{} : hits.front();
    s.current.screenPosition = position;
    UpdateHover(pointerId, s, s.current.gameObject);
    PointerState& st = pointers_[pointerId];
    if (!st.pressed || !st.drag) return;
    if (!st.dragging) {
        const float threshold = static_cast<float>(DragThreshold());
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100,
        // which is not below 100, so the drag starts.
        if ((position - st.pressPosition).sqrMagnitude() < threshold * threshold) return;
        st.dragging = true;
        PointerEventData d = MakeData(pointerId, st, delta);
        ExecuteOn<IBeginDragHandler>(st.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        PointerState& again = pointers_[pointerId];
        // When the drag belongs to another object, such as a list around a button, the pressed
        // object gets its up event now and loses the click. One object that handles both keeps its
        // press and can still be clicked.
        if (again.press && again.press != again.drag) {
            PointerEventData up = MakeData(pointerId, again, delta);
            ExecuteOn<IPointerUpHandler>(again.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
            again.eligibleForClick = false;
            again.press.Reset();
        }
    }
    // The move that begins a drag also delivers the first OnDrag.
    PointerState& cur = pointers_[pointerId];
    if (cur.dragging && cur.drag) {
        PointerEventData d = MakeData(pointerId, cur, delta);
        ExecuteOn<IDragHandler>(cur.drag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void UiService::PointerUp(int pointerId, const Vector2& position) {
    // Catches up with a changed position first, so the hit and any drag match the place of
    // release.
    if (pointers_[pointerId].position != position) PointerMove(pointerId, position);
    PointerState& s = pointers_[pointerId];
    if (!s.pressed) return;
    // Cleared before the handlers run, so a handler that releases this pointer does not send a
    // second up.
    s.pressed = false;
    PointerEventData d = MakeData(pointerId, s, Vector2::zero);
    Ref<GameObject> press = s.press;
    Ref<GameObject> drag = s.drag;
    const bool dragging = s.dragging;
    const bool eligible = s.eligibleForClick;
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(s.current.gameObject);
    if (press) ExecuteOn<IPointerUpHandler>(press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs the release to land on the same click handler that was pressed; sliding off
    // before letting go cancels it. The order is up, click, end drag.
    if (press && eligible && press.get() == clickHandler)
        ExecuteOn<IPointerClickHandler>(press.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (dragging && drag) ExecuteOn<IEndDragHandler>(drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    PointerState& after = pointers_[pointerId];
    // press and clickTime are kept, because the next PointerDown needs them to recognise a double
    // click.
    after.eligibleForClick = false;
    after.dragging = false;
    after.drag.Reset();
    after.rawPress.Reset();
}

void UiService::Scroll(int pointerId, const Vector2& position, const Vector2& delta) {
    if (pointers_[pointerId].position != position) PointerMove(pointerId, position);
    PointerState& s = pointers_[pointerId];
    PointerEventData d = MakeData(pointerId, s, Vector2::zero);
    d.scrollDelta = delta;
    ExecuteHierarchy<IScrollHandler>(s.current.gameObject, [&](IScrollHandler& h) { h.OnScroll(d); });
}

void UiService::ReleasePointer(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    if (it->second.pressed) PointerUp(pointerId, it->second.position);
    // Handlers run by PointerUp may have erased the entry, so the old iterator cannot be used. For
    // the same reason the final erase goes by id.
    it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    UpdateHover(pointerId, it->second, nullptr);
    pointers_.erase(pointerId);
}

bool UiService::IsPointerOver(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.enter;
}

bool UiService::IsAnyPointerOver() const {
    // Scripted taps are left out, so they do not count as a pointer over the UI.
    for (const auto& [id, s] : pointers_)
        if (id != kScriptPointerId && s.enter) return true;
    return false;
}

void UiService::RegisterEventSystem(EventSystem& system) {
    // Registering again moves the system to the end of the list. currentEventSystem searches from
    // the end, so the latest active one wins.
    UnregisterEventSystem(system);
    systems_.emplace_back(&system);
}

void UiService::UnregisterEventSystem(EventSystem& system) {
    std::erase_if(systems_, [&](const Ref<EventSystem>& r) { return !r || r.get() == &system; });
}

EventSystem* UiService::currentEventSystem() const {
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it)
        if (*it && (*it)->isActiveAndEnabled()) return it->get();
    return nullptr;
}

void UiService::RouteFrame() {
    // Runs before the event system check, so layouts stay up to date even when no events are
    // routed.
    Refresh();
    if (!currentEventSystem()) return;
    const InputService& input = engine_.Service<InputService>();
    const auto& touches = input.touches();
    if (!touches.empty()) {
        // A finger on the screen takes over from the mouse, as touch input modules do.
        if (pointers_.count(kMousePointerId)) ReleasePointer(kMousePointerId);
        // Loops over a copy, so a handler that changes the touch list cannot break the iteration.
        const auto frame = touches;
        for (const Touch& t : frame) {
            switch (t.phase) {
                case TouchPhase::Began: PointerDown(t.fingerId, t.position); break;
                case TouchPhase::Moved:
                // Still fingers are routed too, because the UI may have moved beneath them.
                case TouchPhase::Stationary: PointerMove(t.fingerId, t.position); break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    PointerUp(t.fingerId, t.position);
                    // A lifted finger no longer hovers, so its exits are sent and its entry is
                    // erased.
                    ReleasePointer(t.fingerId);
                    break;
            }
        }
        return;
    }
    if (!input.mouseActive()) return;
    const Vector2 mouse = input.mousePosition();
    // The move comes first so that hover is current before the button is handled. A down and an up
    // in the same frame are both delivered, in that order.
    PointerMove(kMousePointerId, mouse);
    if (input.MouseDown(0)) PointerDown(kMousePointerId, mouse);
    if (input.MouseUp(0)) PointerUp(kMousePointerId, mouse);
    if (input.scrollDelta() != Vector2::zero) Scroll(kMousePointerId, mouse, input.scrollDelta());
}

}  // namespace engine::ui
