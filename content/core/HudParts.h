#pragma once
// The pieces of the HUD manager's canvas, each in its own file; the "HUD" prefab lays them out.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::core {

// The result screen, shared by the level-complete and the level-fail panels.
engine::GameObject& BuildResultPanel(const std::string& name, engine::Transform& hud);
// The pause menu with the pause manager, the rewarded offers and the loading screen beside it.
engine::GameObject& BuildPauseMenu(engine::Transform& hud);
// The objective banner at the top of the HUD, with its manager beside it.
void BuildObjectiveBanner(engine::Transform& hud);
// The coin reward the HUD shows after a reward event: opens and closes through its animator, and its
// closing animation's end raises the panel-closed event.
engine::GameObject& BuildRewardPanel(engine::Transform& hud);

}  // namespace content::core
