/*
 * Gives callers plain functions for the city's popups, message panels, gifts and objective banner,
 * so they need not check whether those objects exist. Each call looks its target up afresh and,
 * when it is missing, falls back to a default value, a log line or doing nothing.
 */
#include "core/CityLinks.h"

#include "core/GlobalGiftManager.h"
#include "core/KelMessagingSystem.h"
#include "core/ObjectToggles.h"
#include "core/ObjectiveManager.h"
#include "core/TextPopupController.h"
#include "engine/core/Log.h"

namespace city_links {

namespace {
constexpr float kDefaultPopupSeconds = 4.0f;
}

float ShowPointsPopup(const std::string& text, const engine::Vector3& worldPosition) {
    TextPopupController* popups = TextPopupController::Instance();
    if (!popups) return kDefaultPopupSeconds;
    popups->CreatePopup(worldPosition, text);
    // The caller gets the controller's own timer here and 4 seconds when there is no controller,
    // so it has a duration to work with either way.
    return popups->popupDisableTimer;
}

float ShowPointsPopupAtCentre(const std::string& text) {
    TextPopupController* popups = TextPopupController::Instance();
    if (!popups) return kDefaultPopupSeconds;
    popups->CreatePopup(text);
    return popups->popupDisableTimer;
}

void ForceResetAllPanels() {
    if (KelMessagingSystem* messaging = KelMessagingSystem::Instance()) messaging->forceResetAllPanels();
}

void GiveGift(int index) {
    if (GlobalGiftManager* gifts = Singleton<GlobalGiftManager>::Instance()) {
        gifts->initGiftSystemAndGiveGift(index, false, nullptr);
        return;
    }
    engine::Debug::LogWarning("[city] no gift popup in the scene, gift " + std::to_string(index) + " not offered");
}

void ShowObjectiveBanner(const std::string& heading, const std::string& text) {
    if (ObjectiveManager* banner = ObjectiveManager::instance.get()) {
        banner->StartText(text, heading);
        return;
    }
    engine::Debug::Log("[city] objective \"" + heading + "\": " + text);
}

bool IsObjectiveBannerShowing() {
    const ObjectiveManager* banner = ObjectiveManager::instance.get();
    // Checking the whole hierarchy means a banner under an inactive parent counts as not showing,
    // even if its own panel is switched on.
    return banner && banner->panel && banner->panel->activeInHierarchy();
}

void ToggleGivenObjects(engine::GameObject& go, bool enable) {
    // An object without the toggle component is left unchanged.
    if (auto* toggler = go.GetComponent<EnableDisableGivenObjects>()) toggler->EnableObjects(enable);
}

}  // namespace city_links
