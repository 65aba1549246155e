/*
 * Forwards each query to a std::function kept in one Hooks object and supplies the fallback, null
 * or false, when that function is empty. The emptiness test is required because calling an empty
 * std::function throws std::bad_function_call. Every wrapper reads the hook through Links() at the
 * moment of the call, so a newly assigned hook takes effect at once.
 */
#include "core/ComponentLinks.h"

#include "core/SingletonRun.h"

namespace component_links {

Hooks& Links() {
    static singleton_detail::PerRun<Hooks> hooks;
    return hooks.Get();
}

engine::Transform* CurrentPlayer() {
    const auto& fn = Links().currentPlayer;
    return fn ? fn() : nullptr;
}

bool IsVehicle(engine::GameObject& go) {
    const auto& fn = Links().isVehicle;
    return fn ? fn(go) : false;
}

void SetMinimapPlayer(engine::Transform* player) {
    if (const auto& fn = Links().setMinimapPlayer) fn(player);
}

engine::GameObject* PlayerNavigationArrow() {
    const auto& fn = Links().playerNavigationArrow;
    return fn ? fn() : nullptr;
}

engine::Transform* NavigationIndicator(int index) {
    const auto& fn = Links().navigationIndicator;
    return fn ? fn(index) : nullptr;
}

void ShowBannerAd() {
    if (const auto& fn = Links().showBannerAd) fn();
}

}  // namespace component_links
