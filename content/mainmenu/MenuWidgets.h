#pragma once
// Small builders for the scene road's screens (menu, intro, placeholders): rectangles, labels, buttons and a
// full-screen canvas with its event system, so each scene file reads as its layout.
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
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace content::menu {

// A root canvas scaled to 1280x720 with a ray-caster, and an event system beside it when none exists.
engine::Transform& MakeCanvas(const std::string& name, int sortingOrder = 0);
engine::ui::RectTransform& MakeRect(const std::string& name, engine::Transform& parent, engine::Vector2 pos,
                                    engine::Vector2 size);
// A rectangle that fills its parent, with an image of `color` (which takes rays, so it blocks what is behind).
engine::ui::Image& MakePanel(const std::string& name, engine::Transform& parent, const engine::Color& color);
engine::ui::Text& MakeLabel(const std::string& name, engine::Transform& parent, const std::string& text,
                            engine::Vector2 pos, engine::Vector2 size, int fontSize);
// An image button with a centred caption; `onClick` runs on each click.
engine::ui::Button& MakeButton(const std::string& name, engine::Transform& parent, const std::string& caption,
                               engine::Vector2 pos, engine::Vector2 size, std::function<void()> onClick);

// A "Back to menu" button that loads the main menu.
engine::ui::Button& MakeBackToMenuButton(engine::Transform& parent, engine::Vector2 pos);
// A placeholder screen: a camera, a canvas with a title and a line saying what stands here.
engine::Transform& BuildPlaceholderScreen(const std::string& title, const std::string& line);

namespace colors {
inline const engine::Color kBackground{0.06f, 0.08f, 0.13f, 1.0f};
inline const engine::Color kPanel{0.10f, 0.12f, 0.19f, 1.0f};
inline const engine::Color kButton{0.16f, 0.46f, 0.82f, 1.0f};
inline const engine::Color kAccent{0.95f, 0.75f, 0.20f, 1.0f};
inline const engine::Color kText{0.95f, 0.95f, 0.97f, 1.0f};
}  // namespace colors

}  // namespace content::menu
