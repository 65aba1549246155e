#pragma once
// The city HUD's secret-mode objects on "SecretModeCanvas": the open-world and career timer displays with their
// play buttons, and the end-of-count panel that takes the player to the zombie mode.
class TimeManager;
class UIManager;

namespace engine {
class GameObject;
}

namespace content::sidegame {

// Hands the displays to the HUD manager and the timer's loading screen to the panel, and shows the canvas.
// The open-world display starts visible and the career one hidden until the HUD manager switches them.
void BindSecretModeHud(UIManager& ui, engine::GameObject& canvas, engine::GameObject& hud, TimeManager* timer);

}  // namespace content::sidegame
