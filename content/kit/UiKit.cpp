/*
 * Assembles UI objects with shared defaults and hands back references that callers adjust further.
 * Panels, groups, labels and buttons all start from MakeRect and then add their components.
 * Layouts are written in 1280x720 units from the centre; PinToScreenEdges re-anchors what it
 * finds, so it has to run after the controls are made. The prefab functions only wrap a build
 * function, which runs later on the prefab's root.
 */
#include "content/kit/UiKit.h"

#include "core/TQConstants.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::kit {

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Vector2 kReference{1280.0f, 720.0f};

// Has to follow the call that makes the screen canvas; an object without a CanvasScaler is left as
// it is.
void Expand(GameObject& canvas) {
    if (auto* scaler = canvas.GetComponent<CanvasScaler>()) scaler->screenMatchMode = ScreenMatchMode::Expand;
}

// Compares exactly: a stretched rectangle with even a small margin does not count, and
// PinToScreenEdges then leaves it and its children alone.
bool FillsParent(const RectTransform& rt) {
    return rt.anchorMin() == Vector2::zero && rt.anchorMax() == Vector2::one && rt.sizeDelta() == Vector2::zero &&
           rt.anchoredPosition() == Vector2::zero;
}

// A side anchor (0 or 1) for a position in the outer third of the reference size, else the centre.
float SideAnchor(float position, float extent) {
    // Positions count from the centre, so a sixth of the extent marks the outer third. For a width
    // of 1280 the limit is about 213: 520 gives 1, -300 gives 0 and 200 gives 0.5.
    if (position > extent / 6.0f) return 1.0f;
    if (position < -extent / 6.0f) return 0.0f;
    return 0.5f;
}

}  // namespace

Transform& MakeCanvas(const std::string& name, int sortingOrder) {
    // The search includes inactive objects, so no second event system is created beside a disabled
    // one.
    if (!FindObjectOfType<EventSystem>(true)) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas& canvas = CreateScreenCanvas(name, sortingOrder);
    Expand(canvas.gameObject());
    return canvas.transform();
}

void PinToScreenEdges(Transform& canvas) {
    for (int i = 0; i < canvas.childCount(); ++i) {
        auto* rt = dynamic_cast<RectTransform*>(canvas.GetChild(i));
        if (!rt) continue;
        if (FillsParent(*rt)) {
            PinToScreenEdges(*rt);
            continue;
        }
        // Only controls anchored at the centre are moved. Those already pinned fail this test, so
        // a second pass does not shift them again.
        if (rt->anchorMin() != Vector2(0.5f, 0.5f) || rt->anchorMax() != Vector2(0.5f, 0.5f)) continue;
        const Vector2 pos = rt->anchoredPosition();
        const Vector2 anchor(SideAnchor(pos.x, kReference.x), SideAnchor(pos.y, kReference.y));
        if (anchor == Vector2(0.5f, 0.5f)) continue;
        rt->SetAnchors(anchor, anchor);
        // Takes the anchor's own offset away to keep the place at the reference size: (520, 300)
        // gets anchor (1, 1) and becomes (520 - 640, 300 - 360) = (-120, -60).
        rt->SetAnchoredPosition(pos - Vector2((anchor.x - 0.5f) * kReference.x, (anchor.y - 0.5f) * kReference.y));
    }
}

RectTransform& MakeRect(const std::string& name, Transform& parent, Vector2 pos, Vector2 size) {
    return CreateRect(name, parent, pos, size);
}

Image& MakePanel(const std::string& name, Transform& parent, const Color& color, bool active) {
    RectTransform& rt = MakeRect(name, parent, {0, 0}, {0, 0});
    rt.StretchToParent();
    auto* image = rt.gameObject().AddComponent<Image>();
    image->color = color;
    rt.gameObject().SetActive(active);
    return *image;
}

GameObject& MakeGroup(const std::string& name, Transform& parent, bool active) {
    RectTransform& rt = MakeRect(name, parent, {0, 0}, {0, 0});
    rt.StretchToParent();
    rt.gameObject().SetActive(active);
    return rt.gameObject();
}

Text& MakeLabel(const std::string& name, Transform& parent, const std::string& text, Vector2 pos, Vector2 size,
                int fontSize) {
    RectTransform& rt = MakeRect(name, parent, pos, size);
    auto* label = rt.gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = colors::kText;
    // Lets a tap on a caption reach the button beneath it.
    label->raycastTarget = false;
    return *label;
}

Button& MakeButton(const std::string& name, Transform& parent, const std::string& caption, Vector2 pos, Vector2 size,
                   std::function<void()> onClick) {
    RectTransform& rt = MakeRect(name, parent, pos, size);
    auto* image = rt.gameObject().AddComponent<Image>();
    image->color = colors::kButton;
    auto* button = rt.gameObject().AddComponent<Button>();
    button->targetGraphic = image;
    // An empty function is skipped, so a button can be made first and given its listeners later.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    MakeLabel("Label", rt, caption, {0, 0}, size, 24);
    return *button;
}

Prefab UiPrefab(std::string name, std::function<void(GameObject& root)> build) {
    // The third value creates the root, so build receives an object that already has a
    // RectTransform.
    return Prefab{std::move(name), std::move(build), &GameObject::CreateWith<RectTransform>};
}

Prefab CanvasPrefab(std::string name, int sortingOrder, std::function<void(CanvasGroup& canvas)> build) {
    // Captured by value because the lambda outlives this call.
    return UiPrefab(std::move(name), [sortingOrder, build = std::move(build)](GameObject& root) {
        MakeScreenCanvas(root, sortingOrder);
        Expand(root);
        auto* group = root.AddComponent<CanvasGroup>();
        // Runs last, so build finds the canvas and its group already in place.
        if (build) build(*group);
    });
}

Button& MakeBackToMenuButton(Transform& parent, Vector2 pos) {
    return MakeButton("BackToMenuButton", parent, "Back to menu", pos, {300, 70},
                      [] { SceneManager::LoadScene(TQConstants::MAINMENU_SCENE_NAME); });
}

Transform& BuildPlaceholderScreen(const std::string& title, const std::string& line) {
    GameObject::Create("Main Camera");
    Transform& canvas = MakeCanvas("PlaceholderCanvas");
    // Created before the labels, so they are drawn over it.
    MakePanel("Background", canvas, colors::kBackground);
    MakeLabel("Title", canvas, title, {0, 160}, {1000, 90}, 60).color = colors::kAccent;
    MakeLabel("Line", canvas, line, {0, 70}, {1100, 60}, 26);
    return canvas;
}

}  // namespace content::kit
