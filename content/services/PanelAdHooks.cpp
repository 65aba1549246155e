/*
 * Attaches ad components to panels that other prefabs have already built, finding each by its
 * path. Both public functions work alike: buttons first get an interstitial hook, then one panel
 * gets a banner hook and a native ad card as its child. A path that is not found costs a log
 * warning and the hooks that depend on it, while the others are still wired. The card is itself a
 * prefab, registered at static initialisation and placed by name.
 */
#include "content/services/PanelAdHooks.h"

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/services/NativeAdCard.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/NativeAdHolder.h"
#include "services/EnableDisableBanner.h"
#include "services/EnableDisableRectBanner.h"
#include "services/interdelay.h"
#include "services/Zorvanta_NativeAdsHandler.h"

namespace content::services {
namespace {

using namespace engine;
using namespace content::kit;

// The card starts inactive: the handler on the panel switches it on only when the configuration allows
// native ads, so no ad is asked for otherwise.
void BuildNativeAdCard(GameObject& root) {
    // Dereferenced without a check, so the prefab has to be registered through a helper that
    // supplies the rect, as UiPrefab does below.
    auto& rect = *root.GetComponent<ui::RectTransform>();
    rect.SetSizeDelta({420, 150});
    root.AddComponent<ui::Image>()->color = Color(0.92f, 0.92f, 0.88f, 1.0f);
    auto* holder = root.AddComponent<platform::nativeads::NativeAdHolder>();
    auto* card = root.AddComponent<NativeAdCard>();
    card->holder = holder;
    card->headline = &MakeLabel("Headline", root.transform(), "", {0, 45}, {400, 40}, 24);
    card->body = &MakeLabel("Body", root.transform(), "", {0, 5}, {400, 36}, 18);
    // Made with an empty caption; its own label is fetched below and handed to the card, which
    // fills it in.
    ui::Button& cta = MakeButton("CallToAction", root.transform(), "", {0, -48}, {220, 44},
                                 Call(holder, [](platform::nativeads::NativeAdHolder& h) { h.Click(); }));
    card->callToAction = cta.GetComponentInChildren<ui::Text>();
    // Dark text for the pale card. The call to action is left out because it stands on the
    // button's own background.
    for (ui::Text* text : {card->headline.get(), card->body.get()}) text->color = Color(0.1f, 0.1f, 0.1f, 1.0f);
    root.SetActive(false);
}

const bool registered = ContentRegistry::AddPrefab(UiPrefab(kNativeAdCardPrefab, BuildNativeAdCard));

// The handler goes on the panel because the card is inactive and could not switch itself on.
void AddNativeAd(GameObject& panel, Vector2 position) {
    GameObject& card = Place(kNativeAdCardPrefab, &panel.transform());
    card.GetComponent<ui::RectTransform>()->SetAnchoredPosition(position);
    auto* handler = panel.AddComponent<Zorvanta_NativeAdsHandler>();
    handler->nativeAdHolder = card.GetComponent<platform::nativeads::NativeAdHolder>();
}

// Returns null after a warning when the path is missing, so callers must check the result.
GameObject* Child(GameObject& root, const char* path) {
    Transform* found = root.transform().Find(path);
    if (!found) Debug::LogWarning(std::string("[services] no panel ") + path + " for the ad hooks");
    return found ? &found->gameObject() : nullptr;
}

// An interstitial for the panel kind on each click of the button at `path` (optional).
void AddButtonAd(GameObject& root, const char* path, AdView view) {
    if (GameObject* button = Child(root, path)) button->AddComponent<interdelay>()->adType = view;
}

}  // namespace

void HookMenuPanels(GameObject& menuCanvas) {
    AddButtonAd(menuCanvas, "Panels/MainMenuPanel/PlayButton", AdView::MainMenu);
    AddButtonAd(menuCanvas, "PermanentUI/ModeSelection/StartButton", AdView::ModeSelection);
    AddButtonAd(menuCanvas, "PermanentUI/LevelSelection/PlayButton", AdView::LevelSelection);
    GameObject* quit = Child(menuCanvas, "Panels/QuitPanel");
    // Comes after the button hooks, so a missing quit panel does not cost them.
    if (!quit) return;
    auto* hook = quit->AddComponent<EnableDisableBanner>();
    hook->isPanel = true;
    hook->isExit = true;
    AddNativeAd(*quit, {0, -220});
}

void HookPausePanel(GameObject& hud) {
    AddButtonAd(hud, "Pause/Home", AdView::PausePanel);
    AddButtonAd(hud, "LevelComplete/Buttons/Next", AdView::CompletePanel);
    AddButtonAd(hud, "LevelFail/Buttons/Retry", AdView::FailPanel);
    GameObject* pause = Child(hud, "Pause");
    if (!pause) return;
    // The pause panel takes a different banner component from the quit panel, with no flags to
    // set.
    pause->AddComponent<EnableDisableRectBanner>();
    AddNativeAd(*pause, {0, -270});
}

}  // namespace content::services
