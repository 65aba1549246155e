#pragma once
// Hands the rifle HUD's controls to the rig's input controller.
namespace engine {
class GameObject;
}

namespace content::sidegame {
void WireRifleHud(engine::GameObject& rigObject, engine::GameObject& hudObject);
}
