// "AdsDemo": the ad layer on its own, with a button per ad kind and placement and texts for the last
// callback, the revenue total and the resume-ad state. The scene brings its own layer (and its ad managers)
// when none came before it, held away from the main menu.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/services/AdsDemoPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "platform/sdk/SdkRuntime.h"
#include "services/AdmobBanners.h"
#include "services/AdmobRVInter.h"
#include "services/InterestitialsManager.h"
#include "services/MaxBanners.h"
#include "services/RVManager.h"
#include "services/Zorvanta.h"

namespace content::services {
namespace {

using namespace engine;
using Placement = ZorvantaPlaceholders;

// An existing layer is left exactly as it is, with its own ids and managers; only when there is
// none does this put one together. The SDK settings must already hold the unit ids, because they
// are copied here once and not read again by this function.
void EnsureLayer() {
    if (Zorvanta::Instance()) return;
    GameObject* go = GameObject::Create("Zorvanta");
    auto* layer = go->AddComponent<Zorvanta>();
    // The same string as the scene's registered name at the end of the file, so this scene stands
    // where the splash scene would. Rename both together.
    layer->SplashSceneName = "AdsDemo";
    // No main menu waits behind this scene.
    layer->SceneSwitchasyncOperation = std::make_shared<AsyncOperation>();
    // The ids go in before the manager components join the object, so a manager that reads them
    // from the layer as it wakes finds them filled.
    const auto& s = platform::SdkRuntime::Get().settings;
    layer->ApplovinSdkKey = s.maxSdkKey;
    layer->AdmobBannerID = s.admobUnits.banner;
    layer->AdmobBigBannerID = s.admobUnits.mediumRectangle;
    layer->ApplovinBannerUnitID = s.maxUnits.banner;
    layer->ApplovinBigBannerUnitID = s.maxUnits.mediumRectangle;
    layer->AdmobInterID = s.admobUnits.interstitial;
    layer->AdmobRVideoID = s.admobUnits.rewarded;
    layer->AdmobRVInterID = s.admobUnits.rewardedInterstitial;
    layer->ApplovoinInterestitialUnitID = s.maxUnits.interstitial;
    layer->ApplovoinRewardedVideoUnitID = s.maxUnits.rewarded;
    go->AddComponent<InterestitialsManager>();
    go->AddComponent<RVManager>();
    go->AddComponent<AdmobBanners>();
    go->AddComponent<MaxBanners>();
    // A child of its own lets this object be switched off while the managers on the parent stay
    // active.
    GameObject* rvInter = GameObject::Create("RVInterObj", &go->transform());
    rvInter->AddComponent<AdmobRVInter>();
    // The component joins while the object is still active; the object is put to sleep afterwards,
    // and the layer keeps a reference to it.
    rvInter->SetActive(false);
    layer->RVInterObj = rvInter;
}

// The layer comes before the panel because the panel's buttons ask it for ads.
void BuildAdsDemo() {
    EnsureLayer();
    GameObject::Create("Main Camera");
    Transform& canvas = kit::MakeCanvas("AdsDemoCanvas");
    kit::MakePanel("Background", canvas, kit::colors::kBackground);
    kit::MakeLabel("Title", canvas, "Ads demo", {0, 300}, {900, 70}, 48).color = kit::colors::kAccent;
    auto* panel = canvas.gameObject().AddComponent<AdsDemoPanel>();
    // Each row pairs a button's object name and caption with a call on the panel. The lambdas
    // capture nothing: the panel comes in as an argument, so a new button needs just a new row.
    struct Entry {
        const char* name;
        const char* caption;
        std::function<void(AdsDemoPanel&)> ask;
    };
    const Entry entries[] = {
        {"InterGamePlay", "Interstitial GamePlay", [](AdsDemoPanel& p) { p.ShowInterstitial(Placement::GamePlay); }},
        {"InterRevive", "Interstitial Revive", [](AdsDemoPanel& p) { p.ShowInterstitial(Placement::Revive); }},
        {"RewardedGamePlay", "Rewarded GamePlay", [](AdsDemoPanel& p) { p.ShowRewarded(Placement::GamePlay); }},
        {"RewardedReward", "Rewarded Reward", [](AdsDemoPanel& p) { p.ShowRewarded(Placement::Reward); }},
        {"RewardedInter", "Rewarded interstitial", [](AdsDemoPanel& p) { p.ShowRewardedInterstitial(); }},
        {"MedRect", "Medium rectangle", [](AdsDemoPanel& p) { p.ShowMediumRectangle(); }},
        {"Banner", "Banner", [](AdsDemoPanel& p) { p.ShowStandardBanner(); }},
        {"HideBanners", "Hide banners", [](AdsDemoPanel& p) { p.HideBanners(); }},
    };
    // Buttons run down from y 200 in steps of 80, so the eight rows end at -360; with a height of
    // 64 that leaves gaps of 16.
    float y = 200;
    for (const Entry& e : entries) {
        kit::MakeButton(e.name, canvas, e.caption, {-300, y}, {420, 64}, kit::Call(panel, e.ask));
        y -= 80;
    }
    // These references stay unset until here, after the component was added. The strings are what
    // shows until the panel writes its own.
    panel->callbackText = &kit::MakeLabel("LastCallback", canvas, "Last callback: none", {300, 120}, {560, 60}, 24);
    panel->revenueText = &kit::MakeLabel("Revenue", canvas, "userLevelLTV 0", {300, 40}, {560, 60}, 24);
    panel->resumeText = &kit::MakeLabel("ResumeAds", canvas, "Resume ads on", {300, -40}, {560, 60}, 24);
}

// The constant exists so that registration runs during static initialisation.
const bool registered = ContentRegistry::AddScene(order::kDemos + 60, "AdsDemo", BuildAdsDemo);

}  // namespace
}  // namespace content::services
