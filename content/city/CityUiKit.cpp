/*
 * Builds HUD objects in code, each from a rectangle under a given parent with the graphics and
 * settings it needs. Labels and buttons start from MakeRect, while a panel stretches over its
 * parent instead of taking a position and size. Builders return the part a caller is likely to go
 * on using: the canvas group, the object, the text or the button.
 */
#include "content/city/CityUiKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::city {

using namespace engine;
using namespace engine::ui;

CanvasGroup* MakeCanvas(const std::string& name, int sortingOrder) {
    return CreateScreenCanvas(name, sortingOrder).gameObject().AddComponent<CanvasGroup>();
}

GameObject* MakeRect(const std::string& name, Transform& parent, Vector2 pos, Vector2 size) {
    return &engine::ui::CreateRect(name, parent, pos, size).gameObject();
}

GameObject* MakePanel(const std::string& name, Transform& parent, Color tint, bool active) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent);
    static_cast<RectTransform&>(go->transform()).StretchToParent();
    go->AddComponent<Image>()->color = tint;
    go->SetActive(active);
    return go;
}

Text* MakeLabel(const std::string& name, Transform& parent, const std::string& text, Vector2 pos, Vector2 size,
                int fontSize) {
    GameObject* go = MakeRect(name, parent, pos, size);
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color::white;
    // The text takes no part in ray-casts, so it does not block taps meant for what lies beneath.
    label->raycastTarget = false;
    return label;
}

Button* MakeButton(const std::string& name, Transform& parent, const std::string& caption, Vector2 pos, Vector2 size,
                   std::function<void()> onClick) {
    GameObject* go = MakeRect(name, parent, pos, size);
    go->AddComponent<Image>()->color = Color(0.15f, 0.45f, 0.85f, 0.9f);
    auto* button = go->AddComponent<Button>();
    // An empty function is not registered, as calling one would throw std::bad_function_call on
    // the first click.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // The zero size is only a placeholder: stretching to the parent makes the caption fill the
    // button whatever its size.
    GameObject* label = MakeRect("Label", go->transform(), {0, 0}, {0, 0});
    static_cast<RectTransform&>(label->transform()).StretchToParent();
    auto* text = label->AddComponent<Text>();
    text->text = caption;
    text->fontSize = 24;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::white;
    text->raycastTarget = false;
    return button;
}

}  // namespace content::city
