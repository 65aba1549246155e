// The game's first scene, "UserConsent": the monetization layer with its companions (the open-ad backdrop and
// the rate dialog go with the layer across scenes), the terms panel, the tracking explainers, the daily
// reminders, a title and the loading bar. The layer's keys and unit ids come from the SDK settings of the data
// folder.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/services/ConsentPrefabs.h"
#include "core/TQConstants.h"
#include "core/TargetFrameRateSetter.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sdk/SdkRuntime.h"
#include "services/AdmobBanners.h"
#include "services/AdmobRVInter.h"
#include "services/ByteBrewHelper.h"
#include "services/ByteBrewRemoteConfigManager.h"
#include "services/DidodideriruDataManager.h"
#include "services/InterestitialsManager.h"
#include "services/KelAnalyticsManager.h"
#include "services/MaxBanners.h"
#include "services/NoInternetDialog.h"
#include "services/OpenAdsManager.h"
#include "services/QualityAdjuster.h"
#include "services/RemoteValues.h"
#include "services/RVManager.h"
#include "services/UserConsentManager.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"

namespace content {
namespace {

using namespace engine;
using namespace engine::ui;

// Used both to register this scene and to tell the layer which scene is the splash, so the two
// names cannot drift apart.
constexpr const char* kSplashSceneName = TQConstants::CONSENT_SCENE_NAME;

// The consent manager tweens the bar to 0.8; this fills it at once when the layer lets the held main-menu
// load through.
class SplashLoadingBar : public MonoBehaviour {
public:
    Ref<Image> fill;
    // Waits until the layer exists, has a load under way and lets it activate. `filled_` makes the
    // jump happen once; after that each frame returns at the first test.
    void Update() override {
        const Zorvanta* layer = Zorvanta::Instance();
        if (!fill || filled_ || !layer || !layer->SceneSwitchasyncOperation) return;
        if (!layer->SceneSwitchasyncOperation->allowSceneActivation) return;
        // The tween has to go first, or one still running would write its own lower value over the
        // full bar on its next step.
        Tweens::Kill(*fill);
        fill->SetFillAmount(1.0f);
        filled_ = true;
    }

private:
    bool filled_ = false;
};

// Centred text in a fixed 900 by 80 box that ignores touches. The component is returned so that a
// caller can recolour it.
Text* Label(Transform& parent, const char* name, const char* text, Vector2 pos, int size) {
    RectTransform* rt = &kit::MakeRect(name, parent, pos, {900, 80});
    auto* label = rt->gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// Reads the settings while the scene is being built, so they must be loaded by then. AdMob has six
// ad units and MAX five: the rewarded interstitial exists for AdMob alone.
void CopySettings(Zorvanta& layer) {
    const auto& s = platform::SdkRuntime::Get().settings;
    layer.AppsFlyerID = s.attributionDevKey;
    layer.ItunesID = s.storeAppId;
    layer.ApplovinSdkKey = s.maxSdkKey;
    layer.AdmobOpenAdID = s.admobUnits.openAd;
    layer.AdmobBannerID = s.admobUnits.banner;
    layer.AdmobBigBannerID = s.admobUnits.mediumRectangle;
    layer.AdmobInterID = s.admobUnits.interstitial;
    layer.AdmobRVideoID = s.admobUnits.rewarded;
    layer.AdmobRVInterID = s.admobUnits.rewardedInterstitial;
    layer.ApplovinOpenAdID = s.maxUnits.openAd;
    layer.ApplovinBannerUnitID = s.maxUnits.banner;
    layer.ApplovinBigBannerUnitID = s.maxUnits.mediumRectangle;
    layer.ApplovoinInterestitialUnitID = s.maxUnits.interstitial;
    layer.ApplovoinRewardedVideoUnitID = s.maxUnits.rewarded;
}

// Builds the dialog on a canvas of its own under the layer, with sorting order 100 to lift it over
// canvases of lower order. The canvas is returned switched off, and the layer keeps the reference.
GameObject* BuildNoInternetDialog(Transform& layerRoot) {
    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("NoInternetDialog", &layerRoot);
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->sortingOrder = 100;
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<GraphicRaycaster>();
    auto* dialog = canvasGo->AddComponent<NoInternetDialog>();
    // The same full-screen message is built twice, once for each orientation, and the name decides
    // which dialog field receives it. Both start hidden, so turning on the canvas alone shows
    // neither.
    for (const char* name : {"Landscape", "Portrait"}) {
        RectTransform* panel = &kit::MakeRect(name, canvasGo->transform(), {0, 0}, {0, 0});
        // The zero size passed to MakeRect is only a placeholder; stretching makes the panel
        // follow its parent.
        panel->StretchToParent();
        panel->gameObject().AddComponent<Image>()->color = Color(0, 0, 0, 0.85f);
        Label(*panel, "Message", "No internet connection. Check your connection and retry.", {0, 40}, 28);
        panel->gameObject().SetActive(false);
        (std::string(name) == "Landscape" ? dialog->landscape : dialog->portrait) = &panel->gameObject();
    }
    canvasGo->SetActive(false);
    return canvasGo;
}

// Builds the scene in three steps: the layer with its children, the free-standing services with
// the camera, and last the splash canvas with the consent prefabs. The consent panel comes after
// the canvas because it needs the bar's fill image.
void BuildSplash() {
    GameObject* layerGo = GameObject::Create("Zorvanta");
    auto* layer = layerGo->AddComponent<Zorvanta>();
    layer->SplashSceneName = kSplashSceneName;
    layer->MainMenuSceneName = "MainMenu";
    layer->EnableByteBrew = true;
    layer->EnableAppsflyer = true;
    // The keys and unit ids are in place before the ad managers are added to the same object.
    CopySettings(*layer);
    layerGo->AddComponent<OpenAdsManager>();
    layerGo->AddComponent<InterestitialsManager>();
    layerGo->AddComponent<RVManager>();
    layerGo->AddComponent<AdmobBanners>();
    layerGo->AddComponent<MaxBanners>();
    layerGo->AddComponent<QualityAdjuster>();
    // The rewarded interstitial, ByteBrew and AppsFlyer helpers are each built as a child,
    // switched off and handed to the layer. Nothing in this scene's code switches them on again.
    GameObject* rvInter = GameObject::Create("RVInterObj", &layerGo->transform());
    rvInter->AddComponent<AdmobRVInter>();
    rvInter->SetActive(false);
    layer->RVInterObj = rvInter;

    GameObject* byteBrew = GameObject::Create("ByteBrewHelper", &layerGo->transform());
    byteBrew->AddComponent<ByteBrewHelper>();
    byteBrew->SetActive(false);
    layer->ByteBrewHelperObj = byteBrew;
    GameObject* appsFlyer = GameObject::Create("Zorvanta_AppsFlyer", &layerGo->transform());
    appsFlyer->AddComponent<Zorvanta_AppsFlyer>();
    appsFlyer->SetActive(false);
    layer->AppsFlyerObj = appsFlyer;
    layer->NoInternetDialog_ = BuildNoInternetDialog(layerGo->transform());
    layer->OpenAdBG = &Place(services::kOpenAdBackdropPrefab, &layerGo->transform());
    layer->RateUsDialog = &Place(services::kRateDialogPrefab, &layerGo->transform());
    // These four services are root objects and not children of the layer, so they do not travel
    // between scenes merely because the layer does. The flag is set right after the component is
    // added, ahead of its Start.
    GameObject::Create("RemoteValues")->AddComponent<RemoteValues>()->initialiseOnStart = true;
    GameObject::Create("ByteBrewRemoteConfigManager")->AddComponent<ByteBrewRemoteConfigManager>();
    GameObject::Create("DidodideriruDataManager")->AddComponent<DidodideriruDataManager>();
    GameObject::Create("KelAnalyticsManager")->AddComponent<KelAnalyticsManager>();

    GameObject::Create("Main Camera")->AddComponent<TargetFrameRateSetter>();
    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("SplashCanvas");
    canvasGo->AddComponent<Canvas>();
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    // Expand takes the smaller of the two scale ratios, so the canvas never gets less than 1280 by
    // 720 units. On a 2400 by 1080 screen the ratios are 1.875 and 1.5; 1.5 wins and the canvas
    // measures 1600 by 720.
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    Transform& canvas = canvasGo->transform();
    RectTransform* background = &kit::MakeRect("Background", canvas, {0, 0}, {0, 0});
    background->StretchToParent();
    background->gameObject().AddComponent<Image>()->color = Color(0.05f, 0.07f, 0.12f, 1.0f);
    Label(canvas, "Title", "ROOFTOP", {0, 80}, 72)->color = kit::colors::kAccent;
    // At 600 units wide, the consent manager's 0.8 fills 480 of them; the last 120 wait for
    // SplashLoadingBar.
    RectTransform* barBack = &kit::MakeRect("LoadingBar", canvas, {0, -200}, {600, 24});
    barBack->gameObject().AddComponent<Image>()->color = Color(0.2f, 0.2f, 0.25f, 1.0f);
    RectTransform* barFill = &kit::MakeRect("Fill", *barBack, {0, 0}, {0, 0});
    barFill->StretchToParent();
    auto* fill = barFill->gameObject().AddComponent<Image>();
    fill->color = Color(0.95f, 0.75f, 0.2f, 1.0f);
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    // Starts empty, since a filled image would otherwise depend on its default amount.
    fill->SetFillAmount(0.0f);
    barBack->gameObject().AddComponent<SplashLoadingBar>()->fill = fill;

    GameObject& terms = Place(services::kConsentTermsPrefab);
    // The consent manager and SplashLoadingBar share this one image, the first tweening it and the
    // second finishing it. The terms prefab must carry UserConsentManager on its root, as the
    // result is used unchecked.
    terms.GetComponent<UserConsentManager>()->loadingFillImage = fill;
    Place(services::kTrackingExplainersPrefab);
    Place(services::kDailyNotificationPrefab);
}

// Registers the scene during static initialization; the constant itself is not read.
const bool splashRegistered = ContentRegistry::AddScene(order::kSplash, kSplashSceneName, BuildSplash);

}  // namespace
}  // namespace content
