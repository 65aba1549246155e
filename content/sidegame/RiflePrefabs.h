#pragma once
// Hands the rifle HUD's controls to the rig's input controller, and gives a level manager its edge arrows.
class GameManager;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::sidegame {
void WireRifleHud(engine::GameObject& rigObject, engine::GameObject& hudObject);
// Edge arrows for the level's enemies off screen, under `canvas`, projected through the manager's off-screen
// indicator camera: red for an enemy, a larger orange one for a boss (style 1).
void PlaceOffscreenIndicators(GameManager& manager, engine::Transform& canvas);
}  // namespace content::sidegame
