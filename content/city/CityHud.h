#pragma once
// The city scene's HUD: the HUD manager's canvas with the end-of-play panels and notes, the gameplay canvases
// with the hero, bike and car controls, the quest, map, tutorial and secret-mode canvases, and the ad-break
// panel. Buttons are bound to the scene manager and the HUD manager as the scene data binds them.
namespace engine {
class GameObject;
}
class LocalGameManager;
class UIManager;

namespace content::city {

struct CityHud {
    UIManager* ui = nullptr;
    engine::GameObject* adBreak = nullptr;
};

CityHud BuildCityHud(LocalGameManager& manager);

}  // namespace content::city
