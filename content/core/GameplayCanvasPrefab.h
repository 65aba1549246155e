#pragma once
// The gameplay canvas: the hero's stick and buttons, the bike and car controls, the transformation and
// get-in/out prompts, the store, weapons, shop and pause buttons and the points. The HUD manager switches it.
namespace engine {
class GameObject;
}
class UIManager;

namespace content::core {

// Hands the canvas's controls to the HUD manager (the scene wires the two instances).
void BindGameplayCanvas(UIManager& ui, engine::GameObject& canvas);

}  // namespace content::core
