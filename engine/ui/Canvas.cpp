/*
 * Fits a root screen-space canvas to the screen and keeps enabled canvases listed with UiService.
 * Awake requests the service and does a first fit; OnEnable lists the canvas and fits it again,
 * while OnDisable and the destructor both unlist it. Refresh does the fitting, with the scale of
 * an enabled CanvasScaler or else the stored one. The two functions at the end assemble a canvas
 * with its scaler and raycaster.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

void Canvas::SetScaleFactor(float value) {
    // The floor keeps Refresh from dividing by zero or a negative scale; on a root screen-space
    // canvas an enabled scaler then replaces the value.
    scaleFactor_ = value > 0.0001f ? value : 0.0001f;
    Refresh();
}

bool Canvas::isRootCanvas() const {
    // Disabled canvases higher up do not count, so a nested canvas becomes a root when every
    // canvas above it is off.
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->gameObject().GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // There is no early exit: each enabled canvas found higher up replaces the previous one, so
    // the outermost wins.
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
    return *root;
}

int Canvas::effectiveSortingOrder() {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return rootCanvas().sortingOrder;
}

Rect Canvas::pixelRect() const {
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::Refresh() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const int w = Screen::width();
    const int h = Screen::height();
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaleFactor_ = scaler->ComputeScaleFactor(w, h);
    const float s = scaleFactor_;
    // At scale 1.5 a 1920x1080 screen gives a 1280x720 canvas centred at (960, 540).
    const Vector2 size(static_cast<float>(w) / s, static_cast<float>(h) / s);
    const Vector3 centre(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f, 0.0f);
    // Repeated refreshes stop here while the fit still holds, so they write nothing to the
    // transform.
    if (rt->sizeDelta() == size && rt->localScale() == Vector3(s, s, 1) && rt->position() == centre &&
        rt->pivot() == Vector2(0.5f, 0.5f))
        return;
    // Keep every child's anchored position while the root changes under it.
    if (rt->anchorMin() != Vector2::zero || rt->anchorMax() != Vector2::zero)
        rt->SetAnchors(Vector2::zero, Vector2::zero);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(size);
    rt->SetLocalScale(Vector3(s, s, 1.0f));
    rt->SetPosition(centre);
    rt->SetRotation(Quaternion::identity);
}

void Canvas::Awake() {
    // The service refreshes canvases and layouts every frame from now on.
    Engine::Current().Service<UiService>();
    if (!rectTransform())
        Debug::LogWarning("[ui] Canvas '" + gameObject().name() +
                          "' has no RectTransform; create it with GameObject::CreateWith<ui::RectTransform>");
    Refresh();
}

Canvas::~Canvas() { Unlist(); }

void Canvas::OnEnable() {
    Engine::Current().Service<UiService>().AddCanvas(*this);
    Refresh();
}

void Canvas::OnDisable() { Unlist(); }

void Canvas::Unlist() {
    // Reached from both OnDisable and the destructor, so RemoveCanvas can get the same canvas
    // twice, and the engine may already be gone.
    if (!Engine::Exists()) return;
    if (auto* ui = Engine::Current().FindService<UiService>()) ui->RemoveCanvas(*this);
}

Canvas& CreateScreenCanvas(const std::string& name, int sortingOrder, float match) {
    return MakeScreenCanvas(*GameObject::CreateWith<RectTransform>(name), sortingOrder, match);
}

Canvas& MakeScreenCanvas(GameObject& go, int sortingOrder, float match) {
    auto* canvas = go.AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = go.AddComponent<CanvasScaler>();
    // Setting these fields refreshes nothing by itself; the canvas takes on the resulting scale at
    // its next Refresh.
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = match;
    go.AddComponent<GraphicRaycaster>();
    return *canvas;
}

}  // namespace engine::ui
