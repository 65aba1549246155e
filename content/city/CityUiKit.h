#pragma once
// Small builders for the city scene's HUD: screen canvases, rectangles, labels and buttons.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace content::city {

// A root screen canvas (1280x720 reference) with a ray-caster and a canvas group.
engine::ui::CanvasGroup* MakeCanvas(const std::string& name, int sortingOrder);
engine::GameObject* MakeRect(const std::string& name, engine::Transform& parent, engine::Vector2 pos,
                             engine::Vector2 size);
// A full-screen panel with a tinted backdrop; inactive unless `active`.
engine::GameObject* MakePanel(const std::string& name, engine::Transform& parent, engine::Color tint, bool active);
engine::ui::Text* MakeLabel(const std::string& name, engine::Transform& parent, const std::string& text,
                            engine::Vector2 pos, engine::Vector2 size, int fontSize = 28);
engine::ui::Button* MakeButton(const std::string& name, engine::Transform& parent, const std::string& caption,
                               engine::Vector2 pos, engine::Vector2 size, std::function<void()> onClick);

}  // namespace content::city
