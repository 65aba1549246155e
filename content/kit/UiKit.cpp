#include "content/kit/UiKit.h"

#include "core/TQConstants.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::kit {

using namespace engine;
using namespace engine::ui;

Transform& MakeCanvas(const std::string& name, int sortingOrder) {
    if (!FindObjectOfType<EventSystem>(true)) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    return CreateScreenCanvas(name, sortingOrder).transform();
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
    if (onClick) button->onClick.AddListener(std::move(onClick));
    MakeLabel("Label", rt, caption, {0, 0}, size, 24);
    return *button;
}

Prefab UiPrefab(std::string name, std::function<void(GameObject& root)> build) {
    return Prefab{std::move(name), std::move(build), &GameObject::CreateWith<RectTransform>};
}

Prefab CanvasPrefab(std::string name, int sortingOrder, std::function<void(CanvasGroup& canvas)> build) {
    return UiPrefab(std::move(name), [sortingOrder, build = std::move(build)](GameObject& root) {
        MakeScreenCanvas(root, sortingOrder);
        auto* group = root.AddComponent<CanvasGroup>();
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
    MakePanel("Background", canvas, colors::kBackground);
    MakeLabel("Title", canvas, title, {0, 160}, {1000, 90}, 60).color = colors::kAccent;
    MakeLabel("Line", canvas, line, {0, 70}, {1100, 60}, 26);
    return canvas;
}

}  // namespace content::kit
