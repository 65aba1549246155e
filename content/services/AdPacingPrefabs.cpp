// The city's ad pacing: the ad-break countdown overlay, the cycler's countdown and watch-or-skip panel, and
// the open-world announcement with its choice panel (which counts its closings and thanks the player after
// some of them).
#include "content/services/AdPacingPrefabs.h"

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdBreak.h"
#include "services/AdTimerManager.h"
#include "services/InterstitialAdCycler.h"
#include "services/OpenWorldAd.h"

namespace content::services {
namespace {

using namespace engine;
using namespace content::kit;

// The switches default to off, so a record that cannot be loaded turns no pacer on.
struct PacingSettings {
    bool adTimer = false;
    bool interstitialCycler = false;
    bool openWorldAd = false;
    std::string openWorldAdTimeString = "seconds";
};

// Nothing is cached: each call loads the record again, so every builder that calls this reads it
// for itself and may log the warning again.
PacingSettings Settings() {
    PacingSettings s;
    if (!Resources::LoadRecord("settings/ad_pacing", s, [](const nlohmann::json& j, PacingSettings& p) {
            json::ReadField(j, "adTimer", p.adTimer);
            json::ReadField(j, "interstitialCycler", p.interstitialCycler);
            json::ReadField(j, "openWorldAd", p.openWorldAd);
            json::ReadField(j, "openWorldAdTimeString", p.openWorldAdTimeString);
        }))
        Debug::LogWarning("[services] no ad pacing settings (settings/ad_pacing); no ad pacing");
    return s;
}

const Color kDim(0.0f, 0.0f, 0.0f, 0.7f);
const Color kCard(0.09f, 0.11f, 0.17f, 0.97f);

// Returns the dimmed backdrop, not the card, while size applies to the card alone. Callers add
// their labels and buttons to the backdrop, after the card and beside it, and showing or hiding
// the backdrop takes all of them with it.
GameObject& Card(const char* name, Transform& parent, Vector2 size, bool active) {
    GameObject& dim = MakePanel(name, parent, kDim, active).gameObject();
    MakeRect("Card", dim.transform(), {0, 0}, size).gameObject().AddComponent<ui::Image>()->color = kCard;
    return dim;
}

// The timer sits on the canvas and the overlay is a child, so the overlay can be hidden while the
// timer's own object stays active.
void BuildAdTimer(ui::CanvasGroup& canvas) {
    auto* timer = canvas.gameObject().AddComponent<AdTimerManager>();
    GameObject& overlay = Card("Countdown", canvas.transform(), {520, 160}, false);
    timer->adCountdownUI = &overlay;
    timer->countdownText = &MakeLabel("Text", overlay.transform(), "Ad Showing in 3", {0, 0}, {500, 80}, 40);
    // The setting decides on the whole canvas, after the timer has its references. The overlay
    // stays hidden either way until it is activated itself.
    canvas.gameObject().SetActive(Settings().adTimer);
}

// The countdown and the choice are separate panels, both starting hidden, so the cycler can show
// one without the other. The buttons only forward to the cycler, which holds both panels.
void BuildCycler(ui::CanvasGroup& canvas) {
    auto* cycler = canvas.gameObject().AddComponent<InterstitialAdCycler>();
    GameObject& countdown = Card("Countdown", canvas.transform(), {520, 160}, false);
    cycler->countdownPanel = &countdown;
    cycler->countdownText = &MakeLabel("Text", countdown.transform(), "Ad Coming in: 3", {0, 0}, {500, 80}, 40);
    GameObject& panel = Card("AdPanel", canvas.transform(), {640, 340}, false);
    cycler->adPanel = &panel;
    MakeLabel("Title", panel.transform(), "Watch a short ad to keep the city free?", {0, 80}, {600, 80}, 30);
    // The two buttons mirror each other about the middle: with centres at 130 and -130 and a width
    // of 220, they leave a gap of 40 between them.
    MakeButton("Watch", panel.transform(), "WATCH", {130, -80}, {220, 80},
               Call(cycler, [](InterstitialAdCycler& c) { c.OnWatchAdButtonPressed(); }));
    MakeButton("Skip", panel.transform(), "SKIP", {-130, -80}, {220, 80},
               Call(cycler, [](InterstitialAdCycler& c) { c.OnSkipButtonPressed(); }));
    canvas.gameObject().SetActive(Settings().interstitialCycler);
}

void BuildOpenWorldAd(ui::CanvasGroup& canvas) {
    // Read once and kept, because both the time text and the final on/off switch come from it.
    const PacingSettings settings = Settings();
    auto* offer = canvas.gameObject().AddComponent<OpenWorldAd>();
    offer->timeString = settings.openWorldAdTimeString;
    GameObject& banner = MakeRect("TextBg", canvas.transform(), {0, 250}, {620, 90}).gameObject();
    banner.AddComponent<ui::Image>()->color = kDim;
    offer->AdsText = &MakeLabel("Text", banner.transform(), "", {0, 0}, {600, 80}, 32);
    // The label is a child of the banner, so hiding the banner hides the text too.
    offer->textbg = &banner;
    banner.SetActive(false);
    // Children in order: the choice panel counts its closings, and after the 1st, 3rd, 6th... the thanks
    // panel (its parent's second child) opens.
    GameObject& choices = MakeGroup("Choices", canvas.transform());
    GameObject& choice = Card("ChoicePanel", choices.transform(), {640, 340}, false);
    // The counter is on the panel itself, so it goes active and inactive together with the choice
    // it counts.
    choice.AddComponent<AdBreak>();
    offer->adChoicePanel = &choice;
    MakeLabel("Title", choice.transform(), "Watch an ad for 500 coins?", {0, 80}, {600, 80}, 30);
    MakeButton("Watch", choice.transform(), "WATCH", {130, -80}, {220, 80}, Call(offer, [](OpenWorldAd& o) {
                   o.ShowInterstitialOpenWorldAd();
                   o.Reward();
               }));
    MakeButton("NoThanks", choice.transform(), "NO THANKS", {-130, -80}, {220, 80},
               [panel = Ref<GameObject>(&choice)] {
                   if (panel) panel->SetActive(false);
               });
    // Creation order matters here: another child added to Choices before this one would take its
    // place as the second child.
    GameObject& thanks = Card("Thanks", choices.transform(), {520, 220}, false);
    MakeLabel("Text", thanks.transform(), "Thanks for keeping the city free!", {0, 40}, {480, 60}, 28);
    // The handler holds a Ref and tests it before use, as the NoThanks button does, and hides only
    // the thanks panel.
    MakeButton("Ok", thanks.transform(), "OK", {0, -50}, {180, 70}, [panel = Ref<GameObject>(&thanks)] {
        if (panel) panel->SetActive(false);
    });
    canvas.gameObject().SetActive(settings.openWorldAd);
}

// The chain stops at the first registration that returns false, so the ones after it would not be
// made.
const bool registered = ContentRegistry::AddPrefab(CanvasPrefab(kAdTimerPrefab, 120, BuildAdTimer)) &&
                        ContentRegistry::AddPrefab(CanvasPrefab(kAdCyclerPrefab, 120, BuildCycler)) &&
                        ContentRegistry::AddPrefab(CanvasPrefab(kOpenWorldAdPrefab, 110, BuildOpenWorldAd));

}  // namespace
}  // namespace content::services
