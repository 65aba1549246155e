/*
 * Builds message panels in code, so that panel tests need no scene. MakeCanvas gives the root,
 * MakePanel hangs a complete panel under it from a PanelSpec, and Heading and Position read the
 * outcome back. The canvas must exist first, because MakePanel parents the panel to it.
 */
#pragma once
// A screen-space canvas (1280 x 720 pixels, scale factor 2) carrying the dispatcher, and message panels built
// the way scenes lay them out: a canvas group, "heading" and "content" texts, "OK" and "Close" buttons.
#include <string>

#include "core/KELUIPanel.h"
#include "core/KelMessagingSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace paneltest {

inline constexpr float kScale = 2.0f;

// The cast is unchecked: go must have been created with a RectTransform, as MakeCanvas and Child
// do.
inline engine::ui::RectTransform& Rect(engine::GameObject& go) {
    return static_cast<engine::ui::RectTransform&>(go.transform());
}

inline engine::GameObject* MakeCanvas(const std::string& name = "Messages") {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::ui::RectTransform>(name);
    go->AddComponent<engine::ui::Canvas>()->SetScaleFactor(kScale);
    return go;
}

inline engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::CreateWith<engine::ui::RectTransform>(name, &parent.transform());
}

struct PanelSpec {
    std::string name = "Panel";
    PlacementLocation from = PlacementLocation::Top;
    PlacementLocation to = PlacementLocation::Top;
    KELUIMessageType type = KELUIMessageType::onScreenMessage;
    // With kScale at 2, the default 100 x 50 panel covers 200 x 100 pixels.
    engine::Vector2 size{100, 50};  // canvas units
    float duration = 1.0f;
};

// The canvas group, texts and buttons are in place before KELUIPanel is added. Placements, type
// and duration are written after AddComponent returns, before the caller can step a frame.
inline KELUIPanel* MakePanel(engine::GameObject& canvas, const PanelSpec& spec) {
    engine::GameObject* go = Child(canvas, spec.name);
    Rect(*go).SetSizeDelta(spec.size);
    go->AddComponent<engine::ui::CanvasGroup>();
    Child(*go, "heading")->AddComponent<engine::ui::Text>();
    Child(*go, "content")->AddComponent<engine::ui::Text>();
    for (const char* button : {"OK", "Close"}) {
        engine::GameObject* b = Child(*go, button);
        b->AddComponent<engine::ui::Button>();
        // Wrapping "OK" in std::string compares the characters; two plain const char pointers
        // would compare addresses.
        Child(*b, button == std::string("OK") ? "ok" : "close")->AddComponent<engine::ui::Text>()->text = button;
    }
    auto* panel = go->AddComponent<KELUIPanel>();
    panel->initialPlacement = spec.from;
    panel->finalPlacement = spec.to;
    panel->messageType = spec.type;
    panel->transitionDuration = spec.duration;
    return panel;
}

inline engine::ui::Text* Heading(KELUIPanel& panel) { return panel.headingText.get(); }

inline engine::Vector2 Position(const KELUIPanel& panel) {
    const engine::Vector3 p = panel.transform().position();
    return engine::Vector2(p.x, p.y);
}

}  // namespace paneltest
