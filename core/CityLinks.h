#pragma once
// The city scene's calls into the floating texts, the message panels, the gift popup, the permanent UI panel
// and the objective banner, gathered in one place so the scene manager and the HUD stay readable while those
// pieces land one by one. Each call is a no-op (with the documented default) while its piece is absent.
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace city_links {

// Floats `text` at the screen point of `worldPosition`; answers the seconds the label stays fully visible
// (the floating-text default of 4 s when no controller is in the scene).
float ShowPointsPopup(const std::string& text, const engine::Vector3& worldPosition);
// The same at the centre of the screen.
float ShowPointsPopupAtCentre(const std::string& text);
void ForceResetAllPanels();
// Opens the gift popup with gift `index`, no random gift and no callback.
void GiveGift(int index);
void ShowObjectiveBanner(const std::string& heading, const std::string& text);
bool IsObjectiveBannerShowing();
// Calls the object toggler on `go` (when it carries one) with `enable`.
void ToggleGivenObjects(engine::GameObject& go, bool enable);

}  // namespace city_links
