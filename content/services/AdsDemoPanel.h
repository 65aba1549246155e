#pragma once
// The "AdsDemo" scene's panel: it starts both stand-in networks itself (the scene brings its own layer, with
// no splash in front), sends the first loads once they are up, and shows the last ad callback, the revenue
// total "userLevelLTV" and the resume-ad pause. Its buttons ask the layer for each ad kind and placement.
//
// The demo counts as a later session (10 or more), so every placement's first-session rule lets its ad
// through; the sessions stored for the game are not changed.
#include <string>
#include <vector>

#include "engine/core/DumpSection.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "services/ZorvantaPlaceholders.h"

namespace engine::ui {
class Text;
}

namespace content::services {

class AdsDemoPanel : public engine::MonoBehaviour {
public:
    AdsDemoPanel();
    engine::Ref<engine::ui::Text> callbackText;
    engine::Ref<engine::ui::Text> revenueText;
    engine::Ref<engine::ui::Text> resumeText;

    void ShowInterstitial(ZorvantaPlaceholders placement);
    void ShowRewarded(ZorvantaPlaceholders placement);
    void ShowRewardedInterstitial();
    void ShowMediumRectangle();
    void ShowStandardBanner();
    void HideBanners();

    void Start() override;
    void Update() override;

private:
    void Note(const std::string& callback);

    bool loadsSent_ = false;
    std::vector<std::string> callbacks_;
    engine::DumpSection dump_;
};

}  // namespace content::services
