#pragma once
// The UI builders every scene and prefab uses: canvases, rectangles, panels, labels, buttons and UI prefabs,
// on top of the engine's CreateRect and MakeScreenCanvas, so a builder reads as its layout.
#include <functional>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace content::kit {

// A root canvas scaled from 1280x720 with a ray-caster, and an event system beside it when none exists. The
// scaler expands: the whole 1280x720 layout is on screen at any aspect, the canvas growing wider (21:9) or
// taller (4:3) around it.
engine::Transform& MakeCanvas(const std::string& name, int sortingOrder = 0);
// Re-anchors the controls laid out near a canvas's sides to those sides, keeping where they sit at 1280x720:
// on a wider or taller screen a corner button stays in its corner instead of drifting towards the middle.
// Walks the canvas's children and the children of full-canvas groups; controls in the middle keep the centre.
void PinToScreenEdges(engine::Transform& canvas);
engine::ui::RectTransform& MakeRect(const std::string& name, engine::Transform& parent, engine::Vector2 pos,
                                    engine::Vector2 size);
// A rectangle that fills its parent, with an image of `color` (which takes rays, so it blocks what is behind).
engine::ui::Image& MakePanel(const std::string& name, engine::Transform& parent, const engine::Color& color,
                             bool active = true);
// A rectangle that fills its parent, draws nothing and takes no taps.
engine::GameObject& MakeGroup(const std::string& name, engine::Transform& parent, bool active = true);
engine::ui::Text& MakeLabel(const std::string& name, engine::Transform& parent, const std::string& text,
                            engine::Vector2 pos, engine::Vector2 size, int fontSize = 28);
// An image button with a centred caption ("Label"); `onClick` runs on each click.
engine::ui::Button& MakeButton(const std::string& name, engine::Transform& parent, const std::string& caption,
                               engine::Vector2 pos, engine::Vector2 size, std::function<void()> onClick);

// A click handler that calls `fn(target)` while the target lives.
template <class T, class Fn>
std::function<void()> Call(T* target, Fn fn) {
    return [ref = engine::Ref<T>(target), fn] {
        if (ref) fn(*ref);
    };
}

// A prefab whose root is a UI rectangle.
engine::Prefab UiPrefab(std::string name, std::function<void(engine::GameObject& root)> build);
// A prefab whose root is a screen canvas (as MakeCanvas, without the event system) with a canvas group.
engine::Prefab CanvasPrefab(std::string name, int sortingOrder,
                            std::function<void(engine::ui::CanvasGroup& canvas)> build);

// A "Back to menu" button that loads the main menu.
engine::ui::Button& MakeBackToMenuButton(engine::Transform& parent, engine::Vector2 pos);
// A placeholder screen: a camera, a canvas with a title and a line saying what stands here.
engine::Transform& BuildPlaceholderScreen(const std::string& title, const std::string& line);

namespace colors {
inline const engine::Color kBackground{0.06f, 0.08f, 0.13f, 1.0f};
inline const engine::Color kPanel{0.10f, 0.12f, 0.19f, 1.0f};
inline const engine::Color kButton{0.13f, 0.40f, 0.74f, 1.0f};  // 5:1 under kText
inline const engine::Color kAccent{0.95f, 0.75f, 0.20f, 1.0f};
inline const engine::Color kText{0.95f, 0.95f, 0.97f, 1.0f};
inline const engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.7f};
inline const engine::Color kNote{0.1f, 0.1f, 0.15f, 0.9f};
}  // namespace colors

}  // namespace content::kit
