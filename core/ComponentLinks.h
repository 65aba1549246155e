#pragma once
// What the small scene components need of the player manager, the vehicles, the minimap, the quest map and
// the ads, gathered in one place while those pieces land. Each hook is empty by default and its query then
// answers none (or does nothing); the owning subsystem (or a test) fills the hook. The hooks reset with each
// engine run, so nothing of an old run is called.
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace component_links {

struct Hooks {
    // The transform of the active player manager's current player, or none.
    std::function<engine::Transform*()> currentPlayer;
    // True when `go` carries the vehicle components.
    std::function<bool(engine::GameObject& go)> isVehicle;
    // The minimap controller's player transform becomes `player`.
    std::function<void(engine::Transform* player)> setMinimapPlayer;
    // The side-quest manager's player navigation arrow, or none.
    std::function<engine::GameObject*()> playerNavigationArrow;
    // Entry `index` of the side-quest manager's navigation indicators, or none.
    std::function<engine::Transform*(int index)> navigationIndicator;
    // Asks the ads manager for a banner.
    std::function<void()> showBannerAd;
};

// The hooks of the running engine (fresh, all empty, for each run).
Hooks& Links();

engine::Transform* CurrentPlayer();
bool IsVehicle(engine::GameObject& go);
void SetMinimapPlayer(engine::Transform* player);
engine::GameObject* PlayerNavigationArrow();
engine::Transform* NavigationIndicator(int index);
void ShowBannerAd();

}  // namespace component_links
